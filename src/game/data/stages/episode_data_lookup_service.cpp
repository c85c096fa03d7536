/*
 * Answers how many episodes a type has and which one stands at an index, reading both from the
 * shared episode lists.
 */
#include "game/data/stages/episode_data_lookup_service.h"

#include "game/data/stages/episode_data.h"

namespace velmora {

int32_t EpisodeDataLookupService::EpisodesLengthByType(EpisodeType type) const {
  return static_cast<int32_t>(allEpisodesData->OfType(type).size());
}

Ref<EpisodeData> EpisodeDataLookupService::GetEpisodeDataByIndex(EpisodeType type, int32_t index) const {
  const std::vector<Ref<EpisodeIndex>>& episodes = allEpisodesData->OfType(type);
  // Of four episodes, indexes 0 to 3 are valid; -1 and 4 give an empty reference instead of
  // reading outside the list.
  return index >= 0 && index < std::ssize(episodes) ? episodes[index]->episodeData : nullptr;
}

}  // namespace velmora
