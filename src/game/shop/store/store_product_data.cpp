/*
 * Works out what a catalogue product costs and gives, with a running sale counted in. The sale is
 * looked up afresh through the local player on every call, and its amount is read as a percentage
 * that both the displayed value and the reward list add on separately. Nothing is cached, so a
 * sale that starts or ends shows in the next call.
 */
#include "game/shop/store/store_product_data.h"

#include <cmath>

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/sales/player_sales_manager.h"

namespace velmora {

IAPBase::Rewards IAPBase::HeroRewards() const {
  Rewards heroes;
  for (const Ref<PlayerReward>& reward : AllRewards()) {
    if (reward->rewardType == RewardType::hero) heroes.push_back(reward);
  }
  return heroes;
}

std::string IAPBase::PriceString() const {
  return Currency() == PurchaseCurrency::Fiat ? LocalizedPrice() : Format("{0:n0}", InappCurrencyPrice());
}

void StoreProductData::Fields(Archive& a) {
  a("id", id);
  a("displayName", displayName);
  a("merchantDescription", merchantDescription);
  a("localizedPrice", localizedPrice);
  a("tier", tier);
  a("currency", currency);
  a("price", price);
  a("type", type);
  a("value", value);
  a("rewards", rewards);
  a("analyticsId", analyticsId);
  a("excludeFromShop", excludeFromShop);
  a("seasonalBrew", seasonalBrew);
}

void StoreCatalogueData::Fields(Archive& a) { a("products", products); }

Ref<SaleData> StoreItem::Sale() const {
  const Ref<Player> player = FindLocalPlayer();
  // Without a local player there is no sale, so AddedValue is 0 and the product gives its plain
  // contents.
  return player ? player->SalesManager().GetSaleData(data->id, data->type) : nullptr;
}

int32_t StoreItem::AddedValue() const {
  const Ref<SaleData> sale = Sale();
  return sale ? sale->SaleAmount() : 0;
}

int32_t StoreItem::ItemValue() const {
  // Rounds to the nearest whole number: a value of 250 with 30 added gives 250 * 130 / 100 = 325.
  return static_cast<int32_t>(std::lround(OriginalValue() * (100.0 + AddedValue()) / 100.0));
}

IAPBase::Rewards StoreItem::RewardList() const {
  Rewards rewards;
  // Each reward is copied because the base list shares its objects with the catalogue data.
  // Raising the amount in place would change the product itself, and add the sale again on each
  // call.
  for (const Ref<PlayerReward>& reward : BaseRewards()) rewards.push_back(MakeRef<PlayerReward>(*reward));
  // A sale adds to the main reward, the one that the cell counts.
  if (const int32_t added = AddedValue(); added > 0 && !rewards.empty()) {
    rewards.front()->amount = static_cast<int32_t>(std::lround(rewards.front()->amount * (100.0 + added) / 100.0));
  }
  return rewards;
}

}  // namespace velmora
