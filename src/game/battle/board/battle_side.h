/*
 * Names the two sides of a battle, with fixed numbers.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(BattleSide, Player = 0, Enemy = 1);

}  // namespace velmora
