#pragma once

#include <optional>

#include "game/shop/store/iap_base.h"

namespace velmora {

class IInAppPurchaseService;
class Player;

// A store product bought for the game's own gold or diamonds, which the player has approved.
namespace CurrencyPurchase {

// Spends the product's price, reported under its analytics id, then credits its contents through the store's grant,
// and answers the rewards that it gave. A player short of the price, or a product priced in anything but gold or
// diamonds, changes nothing and answers none.
std::optional<IAPBase::Rewards> Buy(Player& player, IAPBase& product, IInAppPurchaseService& purchases);

}  // namespace CurrencyPurchase
}  // namespace velmora
