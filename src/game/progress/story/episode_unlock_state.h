#pragma once

#include "core/text/enum.h"

namespace velmora {

// Whether an episode can be played at a difficulty, and if not, why.
VELMORA_ENUM(EpisodeUnlockState, LockedEntireDifficulty = 0, LockedPreviousDifficulty = 1, LockedProgression = 2,
             Unlocked = 3);

}  // namespace velmora
