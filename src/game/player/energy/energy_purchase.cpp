/*
 * Turns a potion or a paid diamond purchase into energy. UseRefill finds the potion id for the
 * kind and leaves the rest to DrinkPotion, which works on the player; GrantDiamondPurchase works
 * on the energy manager and takes no payment itself.
 */
#include "game/player/energy/energy_purchase.h"

#include "game/data/consts/energy_consts.h"
#include "game/data/consts/item_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::EnergyPurchase {

bool UseRefill(Player& player, EnergyType energyType) {
  return DrinkPotion(player, GameConsts::Energy::EnergyRefillItemId(energyType), energyType);
}

bool DrinkPotion(Player& player, int32_t potionId, EnergyType energyType) {
  // An id of 0 means there is no potion to take.
  if (!potionId || player.ItemAmount(PurchaseableItemTypes::EnergyRefill, potionId) < 1) return false;
  const Ref<ConsumableItemData> potion =
      GameConsts::Items::GetConsumableItemByIdAndType(potionId, PurchaseableItemTypes::EnergyRefill);
  // A potion that the catalogue does not know could not be taken: the energy stays unpaid for.
  if (!potion) return false;
  // All checks lie before this line, so a false answer means that neither inventory nor energy was
  // touched.
  player.SubtractItemFromInventory(*potion, nullptr, 1);
  player.RefillEnergy(energyType);
  return true;
}

void GrantDiamondPurchase(IPlayerEnergyManager& energy, int32_t amount, IAnalyticsManager& analytics) {
  // Added before the report, which reads the balance afterwards: 50 with 120 bought is reported as
  // 170.
  energy.AddEnergy(amount);
  analytics.ReportEnergyGained(amount, energy.Type(), DIAMOND_PURCHASE_SOURCE, energy.EnergyRemaining());
  energy.IncreaseDailyEnergyPurchases();
}

}  // namespace velmora::EnergyPurchase
