#pragma once

#include "game/shop/live_sale_data.h"

namespace velmora {

class MapScreensManager;

// Opens the shop at the section whose goods a sale of this type is on: the summon currency for a brew sale, the orbs
// and the coins for doubled orbs and chests, and the diamonds for any other.
void ShowShopOfSale(MapScreensManager& screens, SaleType type);

}  // namespace velmora
