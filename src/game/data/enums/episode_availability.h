#pragma once

#include "core/text/enum.h"

namespace velmora {

// How an episode's page appears among the play modes.
VELMORA_ENUM(EpisodeAvailability, Locked = 0, Available = 1, ComingSoon = 2);

}  // namespace velmora
