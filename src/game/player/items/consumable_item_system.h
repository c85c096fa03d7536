#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"

namespace velmora {

class Character;
struct HeroPointsCostConfig;
class IPurchasableConsumableItem;
class Player;
struct ConsumableItemData;
struct OverworldLocation;
struct PlayerConsumableItem;
struct PlayerReward;

}  // namespace velmora

// Buying items, using them on heroes, and choosing which to use.
namespace velmora::ConsumableItemSystem {

using TomeType = velmora::TomeType;
using TomeClass = velmora::TomeClass;
using PillarsCurrencyType = velmora::PillarsCurrencyType;
using Items = std::vector<Ref<PlayerConsumableItem>>;

// False, with nothing changed, when the player cannot pay.
bool PurchaseAndAddToInventory(Player& player, const IPurchasableConsumableItem& item, int32_t amount, bool isSilent);
// Undoes such a purchase.
void DeleteItemFromInventory(Player& player, const ConsumableItemData& itemData, int32_t amount);

// Without a type, any tome of the class will do.
bool IsRewardTome(const PlayerReward& reward, std::optional<TomeType> type, TomeClass tomeClass);

// Without `itemData`, the entry's definition is looked up.
bool CanUseItemWithCharacter(const Player& localPlayer, const Character& character,
                             const Ref<PlayerConsumableItem>& item, const Ref<ConsumableItemData>& itemData = {});
// The same, however many the player holds.
bool CanUseItemDataWithCharacter(const Player& localPlayer, const Character& character,
                                 const Ref<PlayerConsumableItem>& item, Ref<ConsumableItemData> itemData = {});
// Of the inventory's categories, only that of the XP items is used on heroes.
bool CanUseCategoryWithCharacter(const Player& player, const Character& character, PurchaseableItemTypes category);
// Spends the item whether or not it does the hero any good.
void UseItemWithCharacter(Player& player, Character& character, const Ref<PlayerConsumableItem>& item,
                          const Ref<ConsumableItemData>& itemData, bool isSilent, const HeroPointsCostConfig& costs);
void UseItemMultipleTimes(Player& player, Character& character, PurchaseableItemTypes type, int32_t itemId,
                          int32_t amount, const HeroPointsCostConfig& costs);

struct ItemsUsage {
  int32_t remaining = 0;  // of the goal; negative by the overshoot
  Items items;            // new entries, the smallest value first
};

// With `ignorePlayerItems` the items are those that the shop sells, in any number.
ItemsUsage LevelUpItemsNeeded(const Player& player, int32_t xpNeeded, bool ignorePlayerItems);
ItemsUsage FindBestItemsUsage(const Items& playerItems, PurchaseableItemTypes type, int32_t goal,
                              bool ignorePlayerItems, const Items& itemsUsed = {});

// The seconds of protection that a mine has, and the most that it can have.
int32_t CurrentValueForMineItem(Player& player, const ConsumableItemData& itemData, const OverworldLocation& location);
int32_t MaxValueForItem(const ConsumableItemData& itemData);

}  // namespace velmora::ConsumableItemSystem
