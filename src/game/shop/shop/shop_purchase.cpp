/*
 * Settles what a delivered purchase leaves to be counted: the use of its sale and the orbs for
 * side quests. The two are independent, so an orb pack on sale counts for both.
 */
#include "game/shop/shop/shop_purchase.h"

#include "game/data/consts/shop_consts.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"

namespace velmora::ShopPurchase {

void Completed(Player& player, const IPurchasableConsumableItem& purchased) {
  // SalePurchased raises the use count and notifies listeners, so call Completed once per
  // purchase.
  if (const Ref<SaleData> sale = purchased.Sale()) player.SalesManager().SalePurchased(*sale);
  if (purchased.ItemType() == PurchaseableItemTypes::EvoPack) {
    player.SideQuestManager().PlayerCollectedOrbs(purchased.ItemValue(), purchased.ConsumableItem().rarity,
                                                  GameConsts::Shop::ORIGIN);
  }
}

}  // namespace velmora::ShopPurchase
