#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(SpecialEventType, FireWallEffect = 0, Dialog = 1);

// Something that a script has the battle scene show between two actions.
struct BattleSpecialEvent {
  using SpecialEventType = velmora::SpecialEventType;

  BattleSpecialEvent(int32_t afterActionIndex, SpecialEventType type)
      : afterActionIndex(afterActionIndex), type(type) {}
  virtual ~BattleSpecialEvent() = default;

  int32_t afterActionIndex;
  SpecialEventType type;
};

struct BattleSpecialEventDialog : BattleSpecialEvent {
  BattleSpecialEventDialog(int32_t afterActionIndex, int32_t characterId, std::vector<std::string> messages)
      : BattleSpecialEvent(afterActionIndex, SpecialEventType::Dialog),
        characterId(characterId),
        messages(std::move(messages)) {}

  // The speaker's base id.
  int32_t characterId;
  std::vector<std::string> messages;
};

}  // namespace velmora
