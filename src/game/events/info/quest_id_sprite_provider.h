#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/events/info/sprite_for_quest_id.h"

namespace velmora {

// The picture of a quest id, for quest rows and event panels.
class IQuestIdSpriteProvider {
 public:
  virtual ~IQuestIdSpriteProvider() = default;
  // Empty for an id without a picture.
  virtual std::string GetSpriteByQuestId(int32_t questId) = 0;
};

class QuestIdSpriteProvider : public IQuestIdSpriteProvider, public Tracked {
 public:
  std::string GetSpriteByQuestId(int32_t questId) override;
  std::optional<SpriteForQuestId> GetSpriteForQuestId(int32_t questId);

 private:
  const std::unordered_map<int32_t, SpriteForQuestId>& Entries();

  Inject<SpriteForQuestIdAsset> asset;
  std::optional<std::unordered_map<int32_t, SpriteForQuestId>> spriteForQuestIdsDict;
};

}  // namespace velmora
