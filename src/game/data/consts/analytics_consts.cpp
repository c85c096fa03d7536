/*
 * Names a shop reward source by joining "Shop" to the currency's text.
 */
#include "game/data/consts/analytics_consts.h"

#include "game/player/economy/purchase_currency.h"

namespace velmora::GameConsts {

namespace Analytics::RewardSources {

std::string SHOP_CURRENCY(PurchaseCurrency currency) { return "Shop" + ToString(currency); }

}  // namespace Analytics::RewardSources

}  // namespace velmora::GameConsts
