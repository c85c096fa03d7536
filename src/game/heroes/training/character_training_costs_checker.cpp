/*
 * Compares the tomes a training costs with those in an inventory; HasEnoughTomes passes exactly
 * when the search for a missing type finds none.
 */
#include "game/heroes/training/character_training_costs_checker.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora {

namespace CharacterTrainingCostsChecker {

bool HasEnoughTomes(const ImmutableTrainingCosts& costs, Inventory inventory) {
  return !ResolveHighestMissingTomeType(costs, inventory);
}

bool HasEnoughSpecificTomeType(TomeType tomeType, TomeClass tomeClass, int32_t amountRequired, Inventory inventory) {
  const int32_t itemId = ConsumableItemSystem::TomeClassAndTypeToItemId(tomeType, tomeClass);
  // Summed over all matching entries, so tomes split over several stacks count together: stacks of
  // 2 and 3 meet a need of 5.
  int32_t owned = 0;
  for (const auto& item : inventory) {
    if (item->type == PurchaseableItemTypes::Tome && item->itemID == itemId) owned += item->itemAmount;
  }
  return amountRequired == 0 || owned >= amountRequired;
}

std::optional<TomeType> ResolveHighestMissingTomeType(const ImmutableTrainingCosts& costs, Inventory inventory) {
  // The order decides the answer: the first type that falls short is returned, so Expert is
  // reported even when Basic is missing too.
  for (const TomeType type : {TomeType::Expert, TomeType::Advanced, TomeType::Basic}) {
    if (!HasEnoughSpecificTomeType(type, costs.GetTomeClass(), costs.ConsumableTomes().AmountOf(type), inventory))
      return type;
  }
  return std::nullopt;
}

}  // namespace CharacterTrainingCostsChecker

}  // namespace velmora
