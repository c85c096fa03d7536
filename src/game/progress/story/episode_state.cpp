/*
 * Hands one episode's identity, last refresh time, star total and reward collection flags to the
 * archive under keys that are independent of the member names.
 */
#include "game/progress/story/episode_state.h"

#include "core/json/archive.h"

namespace velmora {

void EpisodeState::Fields(Archive& a) {
  a("<EpisodeNumber>k__BackingField", episodeNumber);
  a("<EpisodeType>k__BackingField", episodeType);
  a("<LastRewardRefreshTimestamp>k__BackingField", lastRewardRefreshTimestamp);
  a("<TotalStarsReceivedInEpisode>k__BackingField", totalStarsReceivedInEpisode);
  a("<StarsRewardsCollectionState>k__BackingField", starsRewardsCollectionState);
}

}  // namespace velmora
