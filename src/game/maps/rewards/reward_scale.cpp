/*
 * Passes a reward scale's type and factor to an archive by name.
 */
#include "game/maps/rewards/reward_scale.h"

#include "game/player/rewards/reward_type.h"
#include "core/json/archive.h"

namespace velmora {

void RewardScale::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("scale", scale);
}

}  // namespace velmora
