#pragma once

#include "core/text/enum.h"

namespace velmora {

// A hero's occupation.
VELMORA_ENUM(CharacterWorldStatus, Init = 0, Party = 1, Reserves = 2, Training = 3, Mining = 4, Resting = 5,
             Exploring = 6, DedOvoArena = 7, TrainingGrounds = 8);

}  // namespace velmora
