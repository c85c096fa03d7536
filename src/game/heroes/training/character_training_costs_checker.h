#pragma once

#include <optional>
#include <span>
#include "core/ownership/ref.h"
#include "game/heroes/training/training_costs.h"

namespace velmora {

struct PlayerConsumableItem;

// Whether an inventory holds the tomes of a training.
namespace CharacterTrainingCostsChecker {

using Inventory = std::span<const Ref<PlayerConsumableItem>>;

bool HasEnoughTomes(const ImmutableTrainingCosts& costs, Inventory inventory);
bool HasEnoughSpecificTomeType(TomeType tomeType, TomeClass tomeClass, int32_t amountRequired, Inventory inventory);
// Empty when no tome is missing.
std::optional<TomeType> ResolveHighestMissingTomeType(const ImmutableTrainingCosts& costs, Inventory inventory);

}  // namespace CharacterTrainingCostsChecker

}  // namespace velmora
