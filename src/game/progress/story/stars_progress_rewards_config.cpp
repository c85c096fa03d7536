/*
 * Hands the star bar's milestone rewards to the archive as one nested table, by episode type,
 * episode index and difficulty.
 */
#include "game/progress/story/stars_progress_rewards_config.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void StarsProgressRewardsConfig::Fields(Archive& a) {
  a("rewardsPerEpisodeIndexPerDifficulty", rewardsPerEpisodeIndexPerDifficulty);
}

}  // namespace velmora
