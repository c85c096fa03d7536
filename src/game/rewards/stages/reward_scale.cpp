/*
 * Names the archive keys for a reward type and its multiplier.
 */
#include "game/rewards/stages/reward_scale.h"

#include "core/json/archive.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

void RewardScale::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("scale", scale);
}

}  // namespace velmora
