/*
 * Copies table entries and their rewards so that changes to a copy leave the table alone.
 */
#include "game/rewards/stages/reward_probability.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

RewardProbability::RewardProbability(const RewardProbability& copy)
    : RewardProbability(CopyOf(copy.playerReward), copy.weight, copy.rewardLevel) {}

// The entry must hold a reward, as the pointer is used unchecked.
Ref<PlayerReward> RewardProbability::MutableCopy() const { return playerReward->GetCopy(); }

void RewardProbability::Fields(Archive& a) {
  a("playerReward", playerReward);
  a("weight", weight);
  a("rewardLevel", rewardLevel);
}

}  // namespace velmora
