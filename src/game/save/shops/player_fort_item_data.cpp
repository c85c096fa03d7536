/*
 * Works out what a shop slot costs now and which catalogue item it sells. The price follows from
 * `timesPurchased`, so OnItemPurchased moves the slot to its next cost without further
 * bookkeeping. Names, values and sale come from the catalogue item, found on first use, while
 * price and limit need only the slot's own fields.
 */
#include "game/save/shops/player_fort_item_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/text/number_text.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"

namespace velmora {

void PlayerFortItemData::Cost::Fields(Archive& a) {
  a("currency", currency);
  a("amount", amount);
  a("purchasableType", purchasableType);
  a("consumableItemId", consumableItemId);
}

PlayerFortItemData::PlayerFortItemData(int32_t itemId, PurchaseableItemTypes purchasableType,
                                       std::vector<Cost> costPerPurchase, int32_t maxPurchases,
                                       ChestFaction chestFaction)
    : itemId(itemId),
      purchasableType(purchasableType),
      costPerPurchase(std::move(costPerPurchase)),
      maxPurchases(maxPurchases),
      chestFaction(chestFaction) {}

const PlayerFortItemData::Cost& PlayerFortItemData::GetCost() const {
  // With costs 0, 50 and 100, the first purchase is free, the second costs 50, and the third and
  // later ones cost 100. An empty list makes `size() - 1` wrap to the largest size_t, and at()
  // then throws.
  return costPerPurchase.at(std::min(static_cast<size_t>(timesPurchased), costPerPurchase.size() - 1));
}

Ref<ConsumableItemData> PlayerFortItemData::PurchasedConsumableItem() const {
  if (!purchasedConsumableItem) {
    // Id and type must both match. This type is that of the item sold; PurchasableType() returns
    // the one that pays. A hit is kept for later calls, but a miss is searched for again each
    // time.
    purchasedConsumableItem = FindRef(DataLoader::GetConsumbaleItems(), [this](const auto& item) {
      return item.itemID == itemId && item.ItemType() == purchasableType;
    });
  }
  return purchasedConsumableItem;
}

std::string PlayerFortItemData::PriceString() const {
  return ToGameString(Price(), GameStringShortenFormatCondition::From100K);
}

// The item must still be in the catalogue, since the reference is dereferenced unchecked. The
// methods below that forward to it share this condition, so test PurchasedConsumableItem() first
// where it may be gone.
const ConsumableItemData& PlayerFortItemData::ConsumableItem() const { return *PurchasedConsumableItem(); }

std::string PlayerFortItemData::PurchaseId() const { return ConsumableItem().PurchaseId(); }

std::string PlayerFortItemData::PurchaseDisplayName() const { return ConsumableItem().PurchaseDisplayName(); }

std::string PlayerFortItemData::PurchaseAnalyticsName() const { return ConsumableItem().PurchaseAnalyticsName(); }

int32_t PlayerFortItemData::AddedValue() const { return ConsumableItem().AddedValue(); }

int32_t PlayerFortItemData::OriginalValue() const { return ConsumableItem().value; }

int32_t PlayerFortItemData::ItemValue() const { return ConsumableItem().ItemValue(); }

PurchaseableItemTypes PlayerFortItemData::ItemType() const { return ConsumableItem().ItemType(); }

Ref<SaleData> PlayerFortItemData::Sale() const { return ConsumableItem().Sale(); }

void PlayerFortItemData::Fields(Archive& a) {
  a("itemId", itemId);
  a("purchasableType", purchasableType);
  a("costPerPurchase", costPerPurchase);
  a("maxPurchases", maxPurchases);
  a("timesPurchased", timesPurchased);
  a("<ChestFaction>k__BackingField", chestFaction);
}

}  // namespace velmora
