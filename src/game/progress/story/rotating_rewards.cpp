/*
 * Reads and archives the extra stage reward, treating a missing reward and zero gold alike as
 * none.
 */
#include "game/progress/story/rotating_rewards.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// Gold with amount 0 gives null, gold with amount 50 is returned, and a reward of another type is
// returned whatever its amount.
Ref<PlayerReward> RegularPlus::GetPlayerReward() const {
  const bool isEmpty = !playerReward || (playerReward->rewardType == RewardType::gold && playerReward->amount == 0);
  return isEmpty ? nullptr : playerReward;
}

void RegularPlus::Fields(Archive& a) {
  a("playerReward", playerReward);
  a("<TileTableLabel>k__BackingField", tileTableLabel);
}

void RotatingRewards::Fields(Archive& a) { a("<RegularPlus>k__BackingField", regularPlus); }

}  // namespace velmora
