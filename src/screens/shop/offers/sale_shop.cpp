/*
 * A single switch turns a sale's type into one call on the map's screens; a type without its own
 * case, None included, opens the diamonds.
 */
#include "screens/shop/offers/sale_shop.h"

#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void ShowShopOfSale(MapScreensManager& screens, SaleType type) {
  switch (type) {
    case SaleType::BrewSale:
      screens.ShowSummonTokensShop();
      break;
    case SaleType::DoubleOrbs:
      screens.ShowOrbsShop();
      break;
    case SaleType::DoubleChests:
      screens.ShowCoinsShop();
      break;
    default:
      screens.ShowDiamondsShop();
  }
}

}  // namespace velmora
