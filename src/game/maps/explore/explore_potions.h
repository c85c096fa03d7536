#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Player;
struct HealingConfiguration;

// The potions that lie free on an explore map: they work on the party on the spot and are not loot.
namespace ExplorePotions {

// The potion of kind `itemId` works on the party of the exploring player, by the shares of `healing`: the small,
// medium and big potions heal the living, the revive brings the dead back, and the full revive brings them back and
// then heals everyone. Ends with what the quick alert says of it; a kind that is none of these does nothing and says
// "Heal".
std::string Drink(Player& player, const HealingConfiguration& healing, int32_t itemId);

}  // namespace ExplorePotions
}  // namespace velmora
