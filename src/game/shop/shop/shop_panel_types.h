#pragma once

#include "core/text/enum.h"

namespace velmora {

// The shop's sections; the negative ones are its tabs of offers.
VELMORA_ENUM(ShopPanelTypes, OrbsTabOffers = -2, HeroesTabOffers = -1, Items = 0, Coins = 1, Diamonds = 2, Orbs = 4,
             Artifacts = 7, SummonCurrency = 8, Chests = 9);

}  // namespace velmora
