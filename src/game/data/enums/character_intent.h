#pragma once

#include "core/text/enum.h"

namespace velmora {

// What a character standing on a map wants from the player.
VELMORA_ENUM(CharacterIntent, Default = 0, NPC = 1, Fight = 2, Recruit = 3, Rescue = 4);

}  // namespace velmora
