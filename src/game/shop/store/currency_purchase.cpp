#include "game/shop/store/currency_purchase.h"

#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/shop/store/in_app_purchase_service.h"

namespace velmora::CurrencyPurchase {

std::optional<IAPBase::Rewards> Buy(Player& player, IAPBase& product, IInAppPurchaseService& purchases) {
  const PurchaseCurrency currency = product.Currency();
  if (currency != PurchaseCurrency::Gold && currency != PurchaseCurrency::Diamonds) return std::nullopt;
  if (!GoldSystem::HasEnoughStandardCurrency(player, product.InappCurrencyPrice(), product.Currency()))
    return std::nullopt;
  // Paid before it is granted, so that nothing between the two can leave a grant unpaid.
  player.SpendCurrency(product.Currency(), product.InappCurrencyPrice(), product.AnalyticsIdWithFallback());
  IAPBase::Rewards rewards = product.RewardList();
  purchases.CompletePurchase(product, player);
  return rewards;
}

}  // namespace velmora::CurrencyPurchase
