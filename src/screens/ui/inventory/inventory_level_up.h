#pragma once

#include <functional>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/player/items/consumable_item_system.h"

namespace velmora {

class Character;
class IAlertDialog;
class Player;
struct HeroPointsCostConfig;

// Levelling a hero up with the player's XP items, as the hero card, the army's inventory and the level-up altar do.
namespace InventoryLevelUp {

using OnSuccess = std::function<void(Ref<Character>)>;

// A training-grounds stay that has run its course comes first; otherwise the fewest items that make the next level
// are used, or, when the bag lacks them, the get-more-XP dialog opens. With `alwaysShowAlert` the hero asks first, and
// that dialog is returned.
Weak<IAlertDialog> AutoLevelUp(Player& player, const Ref<Character>& hero, OnSuccess onSuccess,
                               const HeroPointsCostConfig& config, bool alwaysShowAlert);

}  // namespace InventoryLevelUp

}  // namespace velmora
