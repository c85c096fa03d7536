#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

struct EpisodeIndex;

// An available episode of stages "N-1", "N-2" and "N-3", with a side stage "N-2a" off the second. Guild stage ids
// start with "G".
Ref<EpisodeIndex> MakeSmallEpisode(int32_t number, EpisodeType type = EpisodeType::Story);

}  // namespace velmora
