/*
 * Pairs a reward list with its one archive key, rewards.
 */
#include "game/data/economy/player_rewards_object.h"

#include "core/json/archive.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

void PlayerRewardsObject::Fields(Archive& a) { a("rewards", rewards); }

}  // namespace velmora
