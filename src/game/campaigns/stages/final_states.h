#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class CampaignStateController;
class OverworldMap;
class OverworldMapGenerator;
struct CharacterData;
struct PlayerReward;

// Ends a stage with heroes who stand by and talk during one state, and can be recruited in another.
class RecruitState {
 public:
  RecruitState(OverworldMapGenerator& overworldMapGenerator, OverworldMap& map)
      : overworldMapGenerator(overworldMapGenerator), map(map) {}

  void AppendTo(CampaignStateController& controller, const std::vector<Ref<CharacterData>>& characters,
                const std::string& npcStateLabel, const std::string& recruitStateLabel,
                const std::vector<std::string>& thingsToSay);

 private:
  OverworldMapGenerator& overworldMapGenerator;
  OverworldMap& map;
};

// Ends a stage with loot that falls where the last battle of a state is won.
class CollectItemState {
 public:
  explicit CollectItemState(const OverworldMap& map) : map(map) {}

  void AppendTo(CampaignStateController& controller, const std::string& desiredStateLabel,
                Ref<PlayerReward> rewardToSpawn);

 private:
  const OverworldMap& map;
};

}  // namespace velmora
