/*
 * Holds the rewards waiting for a presentation of their own, and the tally that keeps anvils from
 * being queued twice. A reward of a higher amount is split into copies of amount 1, so that each
 * copy stands for one presentation.
 */
#include "game/rewards/presentation/victory_follow_ups.h"

#include <algorithm>

#include "game/rewards/records/player_reward.h"

namespace velmora {

void VictoryFollowUps::EnqueueCopies(Queue& queue, const PlayerReward& reward) {
  for (int32_t i = 0; i < reward.amount; ++i) {
    // Copying leaves the caller's reward at its full amount. An amount of 0 or less queues
    // nothing.
    Ref<PlayerReward> copy = reward.GetCopy();
    copy->amount = 1;
    queue.push_back(copy);
  }
}

void VictoryFollowUps::AddAnvil(const PlayerReward& reward) {
  // With 2 of an item tallied and a reward of 3, already is 2, the tally falls to 0 and 1 copy is
  // queued. An item without a tally starts at 0 through operator[], so all of it is queued.
  int32_t& preQueued = preQueuedAnvils[reward.itemId];
  int32_t toQueue = reward.amount;
  const int32_t already = std::min(preQueued, toQueue);
  preQueued -= already;
  toQueue -= already;
  if (toQueue <= 0) return;
  Ref<PlayerReward> anvil = reward.GetCopy();
  anvil->amount = toQueue;
  // Each anvil is queued once, beside those queued before it.
  EnqueueCopies(unclaimedAnvilRewards, *anvil);
}

size_t VictoryFollowUps::Count() const {
  return unmergedChestRewards.size() + unmergedOrbSackRewards.size() + unmergedChanceRewards.size() +
         unclaimedInnRewards.size() + unclaimedTavernRewards.size() + unclaimedAnvilRewards.size() +
         unclaimedBarracksRewards.size() + unclaimedInstantOpenChests.size();
}

void VictoryFollowUps::Clear() {
  unmergedChestRewards.clear();
  unmergedOrbSackRewards.clear();
  unmergedChanceRewards.clear();
  unclaimedInnRewards.clear();
  unclaimedTavernRewards.clear();
  unclaimedAnvilRewards.clear();
  unclaimedBarracksRewards.clear();
}

}  // namespace velmora
