#pragma once

#include "core/text/enum.h"

namespace velmora {

// What the party is doing.
VELMORA_ENUM(PlayerStates, Init = -1, Overworld = 0, Battle = 1, Inn = 2, Healing = 3, Barracks = 4, Training = 5);

}  // namespace velmora
