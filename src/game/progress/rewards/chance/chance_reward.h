#pragma once

#include <string>

#include "game/player/rewards/player_reward.h"

namespace velmora {

// A box whose contents are drawn from reward bundles when it is opened.
class ChanceReward {
 public:
  std::string DisplayName() const;
  PlayerRewards DrawRewards();
};

// The box that a reward of the type ChanceReward stands for.
Ref<ChanceReward> ConvertToChanceReward(const PlayerReward& playerReward);

}  // namespace velmora
