#pragma once

#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

struct PlayerReward;

// The loot bag of one run.
class PlayerInventory {
 public:
  void AddReward(const Ref<PlayerReward>& reward);
  // Rewards of one kind are merged.
  const std::vector<Ref<PlayerReward>>& Rewards() const { return rewards; }

  // The explore scene passes it on as LootItemAddedSignal.
  Event<const Ref<PlayerReward>&> onRewardAdded;

 private:
  std::vector<Ref<PlayerReward>> rewards;
};

}  // namespace velmora
