/*
 * Names the archive key under which each field of an authored reward is stored, its selection
 * strategy included.
 */
#include "game/rewards/records/unadjusted_player_reward.h"

#include "core/json/archive.h"
#include "game/rewards/generation/selection_strategy_config.h"

namespace velmora {

void UnadjustedPlayerRewardDTO::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("amount", amount);
  a("itemId", itemId);
  a("var1", var1);
  a("selectionStrategy", selectionStrategy);
}

}  // namespace velmora
