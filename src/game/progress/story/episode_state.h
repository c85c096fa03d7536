#pragma once

#include <cstdint>
#include <vector>

#include "game/data/enums/episode_type.h"

namespace velmora {

class Archive;

// The saved stars and reward rotation of one episode at one difficulty.
struct EpisodeState {
  int32_t episodeNumber = 0;
  EpisodeType episodeType = EpisodeType::Story;
  int64_t lastRewardRefreshTimestamp = 0;  // A file time; 0 until the first rotation.
  int32_t totalStarsReceivedInEpisode = 0;
  std::vector<bool> starsRewardsCollectionState;

  EpisodeState() = default;
  EpisodeState(EpisodeType type, int32_t number) : episodeNumber(number), episodeType(type) {}

  void Fields(Archive& a);
};

using ImmutableEpisodeState = const EpisodeState;

}  // namespace velmora
