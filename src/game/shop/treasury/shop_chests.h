#pragma once

#include "core/ownership/ref.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

class Player;
struct PlayerChest;
class PlayerFortItemData;

// The chests that the shop's chest panel sells from the player's treasury.
namespace ShopChests {

inline constexpr char ANALYTICS_ORIGIN[] = "Shop";
inline constexpr char ANALYTICS_CHEST_TYPE[] = "Instant";

// A chest bought and opened, its contents drawn but not yet collected.
struct Opened {
  Ref<PlayerChest> chest;
  PlayerRewards rewards;
  bool isFreeChest = false;  // its price was nothing when it was bought
};

// The chest that an item of the treasury holds, at the player's chest level of the treasury's faction: the mystery
// chest draws one of that faction and level, any other is a chest of the item's rarity.
Ref<PlayerChest> ChestFor(Player& player, const PlayerFortItemData& item);

// Counts the item as bought, then makes its chest and opens it for the player. The item is paid for already, by the
// confirmation or an advert, or is free.
Opened Buy(Player& player, PlayerFortItemData& item);

}  // namespace ShopChests
}  // namespace velmora
