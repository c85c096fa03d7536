/*
 * Builds the forge's stock as lists of four anvil slots. Both lists take the same first three
 * slots from `StockWith` and differ only in the last, which is sold for diamonds. Each call makes
 * new records, so changing the items of one returned list leaves the next list unaffected.
 */
#include "game/shop/forge/forge_configuration.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/save/shops/player_fort_item_data.h"

namespace velmora::ForgeConfiguration {

namespace {

using Slot = Ref<PlayerFortItemData>;

// One anvil for each price, in turn.
Slot AnvilSlot(int32_t anvilId, PurchaseCurrency currency, std::initializer_list<int32_t> prices) {
  std::vector<PlayerFortItemData::Cost> costs;
  for (int32_t price : prices) {
    // `emplace_back` returns the stored element, so the hammer fields set below land in the
    // vector.
    PlayerFortItemData::Cost& cost = costs.emplace_back(PlayerFortItemData::Cost{currency, price});
    if (currency != PurchaseCurrency::ConsumableItem) continue;
    cost.purchasableType = PurchaseableItemTypes::Collectible;
    cost.consumableItemId = ConsumableItemSystem::ITEM_ID_HAMMER;
  }
  // The last argument is the number of prices: {3, 5, 7} gives three costs and a 3.
  return MakeRef<PlayerFortItemData>(anvilId, PurchaseableItemTypes::Anvil, costs, static_cast<int32_t>(costs.size()));
}

std::vector<Slot> StockWith(Slot diamondSlot) {
  return {AnvilSlot(RARE_ANVIL_ID, PurchaseCurrency::Gold, {0}),
          AnvilSlot(EPIC_ANVIL_ID, PurchaseCurrency::ConsumableItem, {3, 5, 7}),
          AnvilSlot(LEGENDARY_ANVIL_ID, PurchaseCurrency::ConsumableItem, {10}), std::move(diamondSlot)};
}

}  // namespace

std::vector<Ref<PlayerFortItemData>> REGULAR_ITEMS() {
  return StockWith(AnvilSlot(EPIC_ANVIL_ID, PurchaseCurrency::Diamonds, {100, 125, 150, 200, 250}));
}

std::vector<Ref<PlayerFortItemData>> SPECIAL_ITEMS() {
  return StockWith(AnvilSlot(LEGENDARY_ANVIL_ID, PurchaseCurrency::Diamonds, {250, 350, 500}));
}

}  // namespace velmora::ForgeConfiguration
