#pragma once

#include <cstdint>

#include "game/player/energy/energy_data.h"

namespace velmora {

class IAnalyticsManager;
class IPlayerEnergyManager;
class Player;

// What the energy popup sells: a refill for one of the player's potions, or a fixed amount for diamonds.
namespace EnergyPurchase {

// Takes one refill potion of the kind, counted by the quests, and fills that energy to its cap. A player who no
// longer holds such a potion when the refill is asked for keeps the energy as it is, and the answer is false.
bool UseRefill(Player& player, EnergyType energyType);

// The same for the potion `potionId` that the inventory shows, one of those that refill `energyType`.
bool DrinkPotion(Player& player, int32_t potionId, EnergyType energyType);

// Gives the energy that the diamonds, spent already by the purchase's dialog, have bought: it adds `amount`, reports
// the gain with the balance after it, and counts one more purchase today, which raises the next price.
void GrantDiamondPurchase(IPlayerEnergyManager& energy, int32_t amount, IAnalyticsManager& analytics);

// Where the energy bought with diamonds came from, as the analytics hear it.
inline constexpr char DIAMOND_PURCHASE_SOURCE[] = "EnergyPopupDiamondPurchase";

}  // namespace EnergyPurchase
}  // namespace velmora
