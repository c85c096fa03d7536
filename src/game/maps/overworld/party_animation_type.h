#pragma once

#include "core/text/enum.h"

namespace velmora {

// The pose of characters on a map.
VELMORA_ENUM(PartyAnimationType, Idle = 0, Mining = 1, Sleeping = 2, Walking = 3, Celebrate = 4, Training = 5,
             MiningNoEquipment = 6);

}  // namespace velmora
