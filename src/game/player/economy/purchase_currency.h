#pragma once

#include "core/text/enum.h"

namespace velmora {

// Fiat is real money; EvoItems are a hero's own orbs.
VELMORA_ENUM(PurchaseCurrency, Gold = 0, Diamonds = 1, Fiat = 2, EvoItems = 3, ConsumableItem = 4);

}  // namespace velmora
