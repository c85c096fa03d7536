/*
 * Finds consumable items in the catalogue and words the tome exchange rate. The chest key and the
 * XP scroll are fixed id and type pairs passed to one shared search, so a missing item shows up
 * the same way for both.
 */
#include "game/data/consts/item_consts.h"

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_kinds.h"

namespace velmora::GameConsts {

namespace Items {

Ref<ConsumableItemData> GetConsumableItemByIdAndType(int32_t itemId, PurchaseableItemTypes type) {
  // Both id and type must match, so an item with the right id but another type counts as not
  // found. The test reads through each entry, so the catalogue must not hold empty ones.
  return Find(DataLoader::GetConsumbaleItems(),
              [&](const auto& item) { return item->itemID == itemId && item->type == type; });
}

Ref<ConsumableItemData> CHEST_KEY_ITEM_DATA() {
  return GetConsumableItemByIdAndType(501, PurchaseableItemTypes::InstantItem);
}

Ref<ConsumableItemData> XP_SCROLL_ITEM_DATA() { return GetConsumableItemByIdAndType(20, PurchaseableItemTypes::XP); }

}  // namespace Items

namespace Tomes {

std::string ExchangeTomesRate(int32_t exchangeRate, TomeType sourceType, TomeType targetType) {
  return Format("{0} {1} = 1 {2} Tome", exchangeRate, ToString(sourceType), ToString(targetType));
}

}  // namespace Tomes

}  // namespace velmora::GameConsts
