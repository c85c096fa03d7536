/*
 * Adds a copy to the bag, so that merging works on the bag's own record, then announces the
 * original.
 */
#include "game/maps/explore/player_inventory.h"

#include "game/player/economy/gold_system.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void PlayerInventory::AddReward(const Ref<PlayerReward>& reward) {
  rewards.push_back(reward->GetCopy());
  rewards = GoldSystem::GetMergedRewards(rewards);
  onRewardAdded(reward);
}

}  // namespace velmora
