/*
 * Enumerates the star ranks, from Bronze at 0 to Diamond at 3.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(CharacterStarRanks, Bronze = 0, Silver = 1, Gold = 2, Diamond = 3);

}  // namespace velmora
