/*
 * Ties each member of a challenge's definition to a fixed key in the archive; renaming a key would
 * cut the member off from data written under the old one.
 */
#include "game/arena/challenges/arena_challenge_data.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void ArenaChallengeData::Fields(Archive& a) {
  a("challengeName", challengeName);
  a("baseChallengeId", baseChallengeId);
  a("orderId", orderId);
  a("challengeType", challengeType);
  a("battleMapId", battleMapId);
  a("requiredCharacterIds", requiredCharacterIds);
  a("partySize", partySize);
  a("enemyIDs", enemyIDs);
  a("scenery", scenery);
  a("isHard", isHard);
  a("playerReward", playerReward);
}

}  // namespace velmora
