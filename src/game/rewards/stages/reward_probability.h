#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/rewards/stages/immutable_player_reward.h"

namespace velmora {

class Archive;

// An entry of a reward table.
struct RewardProbability {
  // Without an amount, it takes the amount of `rewardLevel` from the level table.
  Ref<PlayerReward> playerReward;
  int32_t weight = 0;
  int32_t rewardLevel = 0;

  RewardProbability() = default;
  RewardProbability(Ref<PlayerReward> playerReward, int32_t weight, int32_t rewardLevel)
      : playerReward(std::move(playerReward)), weight(weight), rewardLevel(rewardLevel) {}
  // The copy has a reward of its own.
  RewardProbability(const RewardProbability& copy);
  RewardProbability& operator=(const RewardProbability&) = delete;

  ImmutablePlayerReward GetImmutablePlayerReward() const { return ImmutablePlayerReward(playerReward); }
  Ref<PlayerReward> MutableCopy() const;

  void Fields(Archive& a);
};

}  // namespace velmora
