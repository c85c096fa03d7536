#pragma once

#include "core/text/enum.h"

namespace velmora {

// The outcome of an arena attack: the attacker's on the wire, the local player's in the models.
VELMORA_ENUM(BattleResult, None = -2, Lose = -1, Win = 1);

}  // namespace velmora
