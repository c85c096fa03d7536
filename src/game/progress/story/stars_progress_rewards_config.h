#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;
struct PlayerReward;

// The milestone rewards of each episode's star bar.
struct StarsProgressRewardsConfig {
  PerEpisodeTypeData<std::vector<PerDifficultyData<std::vector<Ref<PlayerReward>>>>>
      rewardsPerEpisodeIndexPerDifficulty;

  void Fields(Archive& a);
};

}  // namespace velmora
