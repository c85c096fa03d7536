/*
 * Binds the rows of the base-amount table and of the sprite table to their archive keys, one row
 * per level or value range.
 */
#include "game/rewards/stages/reward_bundles_container.h"

#include "core/json/archive.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

void RewardLevelToValue::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("rewardLevel", rewardLevel);
  a("baseValue", baseValue);
}

void RewardValueSprite::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("valueRange", valueRange);
  a("sprite", sprite);
}

}  // namespace velmora
