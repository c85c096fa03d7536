/*
 * Passes the three values to the archive under fixed keys, so renaming a key breaks the match with
 * existing data.
 */
#include "game/rewards/records/random_reward.h"

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/enums/object_rarity.h"
#include "game/rewards/records/hero_amount.h"

namespace velmora {

void RandomReward::Fields(Archive& a) {
  a("rarity", rarity);
  a("rewardType", rewardType);
  a("amount", amount);
}

}  // namespace velmora
