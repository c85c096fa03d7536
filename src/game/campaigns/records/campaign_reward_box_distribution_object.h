#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

// The level of the reward box that each campaign level gives.
struct CampaignRewardBoxDistributionObject {
  PerDifficultyData<std::vector<int32_t>> campaignRewardBoxDistributions;

  // Levels count from 1. One that has no box is reported and gives 0.
  int32_t ForDifficultyAndLevel(SagaDifficulty sagaDifficulty, int32_t level) const;
  const std::vector<int32_t>& ForDifficulty(SagaDifficulty sagaDifficulty) const {
    return campaignRewardBoxDistributions[sagaDifficulty];
  }

  void Fields(Archive& a);
};

}  // namespace velmora
