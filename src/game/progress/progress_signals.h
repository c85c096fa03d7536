#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

struct StageCompletedSignal {
  std::string stageId;
};

struct SagaDifficultyChangedSignal {
  SagaDifficulty newDifficulty = SagaDifficulty::Normal;
};

// An episode's map has been loaded and is on show.
struct EpisodeLoadedSignal {
  int32_t episodeNumber = 0;
  std::string episodeName;
  EpisodeType episodeType = EpisodeType::Story;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
};

struct KingdomLevelUpgradedSignal {};

}  // namespace velmora
