#pragma once

#include "core/text/enum.h"

namespace velmora {

// The kind of a cell of the battle board.
VELMORA_ENUM(TileType, Standard = 0, Stones = 1, Water = 2, Tower = 3, Mud = 4, Trees = 5, Chasm = 6, Poison = 7,
             HolyWater = 8);

}  // namespace velmora
