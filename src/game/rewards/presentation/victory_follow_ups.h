#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerReward;

// The presentations queued to follow the current one, a reward each: the structures found (a tavern, an inn, a
// barracks), the sacks and boxes to open, the anvils to forge, the chests for the treasury and those opened at once.
struct VictoryFollowUps {
  using Queue = std::deque<Ref<PlayerReward>>;

  // A copy of the reward for each of its amount, each of amount 1.
  static void EnqueueCopies(Queue& queue, const PlayerReward& reward);
  // An anvil among a sequence's rewards, but for those that its entry point queued already.
  void AddAnvil(const PlayerReward& reward);
  size_t Count() const;
  // Empties every queue but the instant-open chests.
  void Clear();

  Queue unmergedChestRewards;
  Queue unmergedOrbSackRewards;
  Queue unmergedChanceRewards;
  Queue unclaimedInnRewards;
  Queue unclaimedTavernRewards;
  Queue unclaimedAnvilRewards;
  Queue unclaimedBarracksRewards;
  Queue unclaimedInstantOpenChests;
  // Anvil rewards that the entry point queued already, by item id, so that the sequence does not queue them again.
  std::map<int32_t, int32_t> preQueuedAnvils;
};

}  // namespace velmora
