#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

class Archive;
struct SelectionStrategyConfig;

// A reward as it is authored or sent, before it is fitted to the player. The numbers mean what PlayerReward's do.
struct UnadjustedPlayerRewardDTO {
  RewardType rewardType = RewardType::gold;
  int32_t amount = 0;
  int32_t itemId = 0;
  int32_t var1 = 0;
  Ref<SelectionStrategyConfig> selectionStrategy;  // empty: the reward is given as authored

  void Fields(Archive& a);
};

// The working copy that the reward adjusters rewrite.
struct UnAdjustedPlayerReward : UnadjustedPlayerRewardDTO {};

}  // namespace velmora
