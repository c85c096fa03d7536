#pragma once

#include "game/player/items/consumable_item_system.h"

namespace velmora {

class Character;
class Player;
struct HeroPointsCostConfig;

// A hero levelled up with the player's XP items, as the hero card, the army's inventory, the get-more-XP dialog and
// the level-up altar do it.
namespace LevelUpItems {

// Uses `useItems` from the bag on the hero, then buys each of `buyItems` from the shop's catalogue and uses it too;
// tells the side quests what was bought and used, and the player's listeners that the bag and the party changed.
void UseAndBuy(Player& player, Character& hero, const ConsumableItemSystem::Items& useItems,
               const ConsumableItemSystem::Items& buyItems, const HeroPointsCostConfig& config);

}  // namespace LevelUpItems
}  // namespace velmora
