/*
 * Builds the display name of a random reward and binds its three fields to the archive.
 */
#include "game/player/rewards/random_reward.h"

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/rewards/hero_amount.h"

namespace velmora {

std::string RandomReward::DisplayName() const {
  // Types other than hero leave the amount out; for a hero it is not printed raw but converted to
  // a rank and a level.
  if (rewardType != RandomRewardType::hero) return Format("{0} {1}", ToString(rarity), ToString(rewardType));
  return Format("{0} {1} (rank: {2}, level: {3})", ToString(rarity), ToString(rewardType),
                HeroAmountExtensionMethods::AmountToCharacterRank(amount),
                HeroAmountExtensionMethods::AmountToCharacterLevel(amount));
}

void RandomReward::Fields(Archive& a) {
  a("rarity", rarity);
  a("rewardType", rewardType);
  a("amount", amount);
}

}  // namespace velmora
