/*
 * Raises balances to a lesson's amount by adding only what is missing, so calling again with the
 * same amount changes nothing more.
 */
#include "game/tutorials/lesson_top_ups.h"

#include <stdexcept>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora::LessonTopUps {

void EnsureGold(Player& player, int32_t amount) {
  // Holding 30 with an amount of 100 adds 70; holding 100 or more adds nothing.
  if (player.Gold() < amount) player.AddGold(static_cast<int32_t>(amount - player.Gold()), "");
}

void EnsureEnergy(IPlayerEnergyManager& energy, int32_t amount) {
  if (energy.EnergyRemaining() < amount) energy.AddEnergy(amount - energy.EnergyRemaining());
}

void EnsureHeroSouls(Player& player, int32_t rank, int32_t amount) {
  // Checked before the lookup, so a wrong rank never reaches the item ids.
  if (rank < 1 || rank > 6) throw std::out_of_range("A hero soul has a rank from 1 to 6");
  const Ref<PlayerConsumableItem> souls =
      player.GetInventoryReference(ConsumableItemSystem::HeroSoulItemIdForRank(rank), PurchaseableItemTypes::HeroSoul);
  if (souls->itemAmount < amount) souls->itemAmount = amount;
}

}  // namespace velmora::LessonTopUps
