/*
 * Pairs each field of the returning player's gift with an archive key of the same name, so
 * renaming a key changes the data format.
 */
#include "game/data/economy/welcome_back_data.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void WelcomeBackData::Fields(Archive& a) {
  a("thresholdInDays", thresholdInDays);
  a("oncePerDays", oncePerDays);
  a("welcomeBackMessageKey", welcomeBackMessageKey);
  a("welcomeBackDisplayText", welcomeBackDisplayText);
  a("welcomeBackMessage", welcomeBackMessage);
  a("welcomeBackRewards", welcomeBackRewards);
}

}  // namespace velmora
