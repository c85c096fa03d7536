/*
 * Settles the price of a hero's training and then applies it. Gold, training dummies and tomes
 * leave the player first, and TrainCharacter runs last with the same costs.
 */
#include "game/heroes/training/hero_training.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/character.h"
#include "game/heroes/training/training_costs.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"

namespace velmora::HeroTraining {

void PayAndTrain(Player& player, IPlayerEnergyManager& trainingEnergy, Character& original, Character& copy,
                 const ImmutableTrainingCosts& costs) {
  // A cost of zero makes no spending call at all.
  if (costs.Gold() > 0) player.SpendGold(costs.Gold(), SPENDING_REASON);
  if (costs.TrainingDummies() > 0) trainingEnergy.UseEnergy(costs.TrainingDummies());
  for (const TomeType type : ConsumableItemSystem::ALL_TOME_TYPES) {
    const int32_t amount = costs.ConsumableTomes().AmountOf(type);
    // Costs of 3 basic, 0 advanced and 1 expert tome make two inventory calls, both for the costs'
    // one tome class.
    if (amount < 1) continue;
    player.SubtractItemFromInventory(PurchaseableItemTypes::Tome,
                                     ConsumableItemSystem::TomeClassAndTypeToItemId(type, costs.GetTomeClass()),
                                     amount);
  }
  player.TrainCharacter(original, copy, costs);
}

}  // namespace velmora::HeroTraining
