#pragma once

namespace velmora {

class ISaveGameService;
class IVictoryAnimationManager;
class Player;
struct ConsumableItemData;

// The chest that the shop's advert panel gives for an advert watched to its end.
namespace AdvertChest {

inline constexpr char ORIGIN[] = "rewardedAd";
inline constexpr char CHEST_TYPE[] = "Instant";

// Opens a chest of the item's rarity, with the item's value as its reward level and of every faction, for the
// player, presents it as opened (the presentation keeps its contents as earned until they are collected) and saves
// the game for the next frame. An item that is not a chest gives nothing, and the answer is false.
bool Open(Player& player, const ConsumableItemData& item, IVictoryAnimationManager& presentation,
          ISaveGameService& saves);

}  // namespace AdvertChest
}  // namespace velmora
