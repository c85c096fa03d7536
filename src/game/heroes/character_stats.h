/*
 * Names a hero's four stats, whose numbers index the statLevels list.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(CharacterStats, Strength = 0, Defense = 1, Vitality = 2, Agility = 3);

}  // namespace velmora
