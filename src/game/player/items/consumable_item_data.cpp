/*
 * Gives a consumable item its currency, price, worth and texts, and carries out its purchase and
 * refund. ItemValue and AddedValue depend on the sale that Sale finds for the local player, so
 * their results can change while the item's own data stays the same. PurchaseItem works on the
 * player passed in, whereas RefundItem works on the local one.
 */
#include "game/player/items/consumable_item_data.h"

#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"

namespace velmora {

namespace {

// The type is compared first, which spares other items the search for a sale.
bool IsOnSale(const ConsumableItemData& item, PurchaseableItemTypes type, SaleType saleType) {
  if (item.ItemType() != type) return false;
  const Ref<SaleData> sale = item.Sale();
  return sale && sale->type == saleType;
}

bool IsDoubledChest(const ConsumableItemData& item) {
  return IsOnSale(item, PurchaseableItemTypes::Chest, SaleType::DoubleChests);
}

}  // namespace

// The id as decimal text, 12 becoming "12". The sale lookup and the shop's list of items not for
// sale are matched against this form.
std::string ConsumableItemData::PurchaseId() const { return std::to_string(itemID); }

PurchaseCurrency ConsumableItemData::Currency() const {
  switch (type) {
    case PurchaseableItemTypes::ConvertDiamonds:
    case PurchaseableItemTypes::XP:
    case PurchaseableItemTypes::Chest:
    case PurchaseableItemTypes::TileItem:
    case PurchaseableItemTypes::InstantItem:
    case PurchaseableItemTypes::Anvil:
      return PurchaseCurrency::Diamonds;
    case PurchaseableItemTypes::BuyDiamonds:
    case PurchaseableItemTypes::BuySummonCurrency:
      return PurchaseCurrency::Fiat;
    // Any type without a case of its own costs gold, including one added to the enum later.
    default:
      return PurchaseCurrency::Gold;
  }
}

int32_t ConsumableItemData::Price() const { return GoldSystem::CostPerItem(*this); }

std::string ConsumableItemData::PriceString() const {
  return ToGameString(Price(), GameStringShortenFormatCondition::From100K);
}

int32_t ConsumableItemData::AddedValue() const {
  // A doubled chest takes its added value from the sale's numbers for that id; otherwise the
  // item's own discount field applies.
  return IsDoubledChest(*this) ? GameConsts::Shop::DISCOUNT_PER_DOUBLE_CHEST_SALE(itemID) : discount;
}

int32_t ConsumableItemData::ItemValue() const {
  // The two tests ask for different item types, so at most one holds and the value doubles once:
  // 50 becomes 100.
  const bool isDoubled = IsDoubledChest(*this) || IsOnSale(*this, PurchaseableItemTypes::EvoPack, SaleType::DoubleOrbs);
  return isDoubled ? value * 2 : value;
}

Ref<SaleData> ConsumableItemData::Sale() const {
  const Ref<Player> player = FindLocalPlayer();
  // Without a local player there is no sale, and the values fall back to the plain ones.
  return player ? player->SalesManager().GetSaleData(PurchaseId(), ItemType()) : nullptr;
}

std::string ConsumableItemData::ItemEffect() const {
  return type == PurchaseableItemTypes::XP ? Format("+{0} XP", ItemValue()) : "";
}

bool ConsumableItemData::PurchaseItem(Player& player, const IPurchasableConsumableItem& item, int32_t amount,
                                      bool addToInventory) const {
  // Read before the payment, which changes it; the report below needs the earlier balance.
  const int64_t balanceBefore = player.GetBalanceForPurchasableItem(item);
  // The payment goes by `item`, while this object supplies only the name for the report. Both
  // branches answer whether the player paid, and a refused purchase is not reported.
  const bool didPay = addToInventory ? ConsumableItemSystem::PurchaseAndAddToInventory(player, item, amount, false)
                                     : GoldSystem::PlayerCommitedPurchase(player, item, amount);
  if (didPay) {
    ProjectServicesLocator::Locate<IAnalyticsManager>().ReportItemAcquired(PurchaseAnalyticsName(), balanceBefore,
                                                                           amount);
  }
  return didPay;
}

bool ConsumableItemData::RefundItem(int32_t amount) const {
  // Needs a local player, since the result is dereferenced without the check that Sale makes.
  ConsumableItemSystem::DeleteItemFromInventory(*FindLocalPlayer(), *this, amount);
  return true;
}

// The keys are spelled out, so renaming a member leaves the data format alone, while changing a
// string alters it.
void ConsumableItemData::Fields(Archive& a) {
  a("itemName", itemName);
  a("itemID", itemID);
  a("shortName", shortName);
  a("description", description);
  a("value", value);
  a("discount", discount);
  a("rarity", rarity);
  a("type", type);
  a("inventoryItem", inventoryItem);
  a("gift", gift);
  a("hideInShop", hideInShop);
  a("isPickable", isPickable);
  a("limitToMaxValue", limitToMaxValue);
}

}  // namespace velmora
