/*
 * Builds the treasury's stock from fixed chest ids and purchase limits, with the diamond prices
 * read from the economy data.
 */
#include "game/shop/treasury/treasury_configuration.h"

#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/save/shops/player_fort_item_data.h"

namespace velmora::TreasuryConfiguration {

// Each call makes new items, so the state of one list is not shared with another, and prices are
// those loaded at that moment.
std::vector<Ref<PlayerFortItemData>> REGULAR_ITEMS() {
  const auto slot = [](int32_t chestId, PlayerFortItemData::Cost cost, int32_t maxPurchases) {
    return MakeRef<PlayerFortItemData>(chestId, PurchaseableItemTypes::Chest, std::vector{cost}, maxPurchases);
  };
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  // Costs 0 gold with a limit of 2, while the diamond chests have a limit of 5 each.
  return {slot(COMMON_CHEST_ID, {PurchaseCurrency::Gold, 0}, 2),
          slot(EPIC_CHEST_ID, {PurchaseCurrency::Diamonds, economy.shopEpicChestPriceInDiamonds}, 5),
          slot(LEGENDARY_CHEST_ID, {PurchaseCurrency::Diamonds, economy.shopLegendaryChestPriceInDiamonds}, 5)};
}

}  // namespace velmora::TreasuryConfiguration
