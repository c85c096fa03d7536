#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/per_enum_data.h"
#include "game/rewards/stages/reward_bundle.h"

namespace velmora {

class Archive;

struct HeroStageDefinition {
  int32_t characterId = 0;
  std::string stageId;

  void Fields(Archive& a);
};

struct HeroStagesData {
  std::vector<HeroStageDefinition> definitions;

  void Fields(Archive& a);
};

// The stages that give one hero's orbs.
struct HeroStagesConfigObject {
  PerRarityData<RewardBundle> rewardBundleForRarityMap;  // by the hero's rarity
  PerDifficultyData<HeroStagesData> heroStagesPerDifficulty;

  void Fields(Archive& a);
};

}  // namespace velmora
