#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/episode_type.h"

namespace velmora {

// On the scene bus: open a stage's info popup, loading its scene or episode first when they are not on show. The
// screens facade asks it of the episode map, which answers it.
struct RequestOpenStagePopupInfoSignal {
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeNumber = 0;
  std::string stageId;
};

}  // namespace velmora
