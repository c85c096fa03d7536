/*
 * Sells items to a player, takes purchases back, and spends items on heroes. A purchase is paid
 * through GoldSystem first and then delivered as gold or as inventory units, and a refund walks
 * the same branches backwards with the same UnitsFor. The CanUse functions only answer questions
 * and change nothing. UseItemWithCharacter checks the stock but not whether the hero can benefit,
 * so a caller that cares must ask first. The mine functions at the end give the current and the
 * greatest protection time in seconds.
 */
#include "game/player/items/consumable_item_system.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora::ConsumableItemSystem {

namespace {

// What buying `amount` puts into the inventory, or for a conversion into the purse.
int32_t UnitsFor(const IPurchaseableItem& item, int32_t amount) {
  // For these two types one purchase stands for a bundle: an amount of 3 with an ItemValue of 50
  // gives 150 units, where another type gives 3. The product is formed in 64 bits, so it cannot
  // overflow before it is narrowed.
  const bool isBundle = item.ItemType() == PurchaseableItemTypes::InstantItem ||
                        item.ItemType() == PurchaseableItemTypes::ConvertDiamonds;
  return isBundle ? SaturateToInt(int64_t{amount} * item.ItemValue()) : amount;
}

// An endless entry is in stock even when its amount is zero.
bool IsInStock(const PlayerConsumableItem& item) { return item.itemAmount > 0 || item.isEndless; }

// Decides by the hero's status alone. A mining hero qualifies only while its mine lies outside the
// online map, and a status not listed here is refused.
bool MayForgetTraining(const Character& character) {
  switch (character.Status()) {
    case CharacterWorldStatus::Party:
    case CharacterWorldStatus::Reserves:
    case CharacterWorldStatus::Resting:
    case CharacterWorldStatus::Exploring:
      return true;
    case CharacterWorldStatus::Mining:
      return !character.UniqueAssignmentLocation().IsInOnlineMap();
    default:
      return false;
  }
}

// Points of either kind are enough. With neither there is nothing to reset, and the item would be
// spent for no effect.
bool HasTraining(const Character& character) {
  return ProgressionSystem::UpgradePointsSpentPerCharacter(character) > 0 ||
         ProgressionSystem::HeroPointsSpentPerCharacter(character) > 0;
}

bool IsBuildingProtection(const ConsumableItemData& itemData) {
  return itemData.type == PurchaseableItemTypes::TileItem && itemData.itemID == ITEM_ID_BUILDING_PROTECTION;
}

}  // namespace

bool PurchaseAndAddToInventory(Player& player, const IPurchasableConsumableItem& item, int32_t amount, bool isSilent) {
  // Payment comes before delivery, so that a refused payment returns with nothing handed out.
  if (!GoldSystem::PlayerCommitedPurchase(player, item, amount)) return false;
  // Tested before inventoryItem, so a conversion pays out gold even if its record also carries
  // that flag. An item that is neither is paid for and still returns true, but nothing is
  // delivered here.
  if (item.ItemType() == PurchaseableItemTypes::ConvertDiamonds) {
    player.AddGold(UnitsFor(item, amount));
  } else if (item.ConsumableItem().inventoryItem) {
    // A silent purchase also does not count towards quests.
    player.AddItemToInventory(item.ConsumableItem(), UnitsFor(item, amount), !isSilent, isSilent);
  }
  return true;
}

void DeleteItemFromInventory(Player& player, const ConsumableItemData& itemData, int32_t amount) {
  GoldSystem::PlayerRefundedPurchase(player, itemData, amount);
  // The cases stand in the same order as in PurchaseAndAddToInventory; change both together, or a
  // refund will take back something other than what was given.
  if (itemData.ItemType() == PurchaseableItemTypes::ConvertDiamonds) {
    player.SpendGold(UnitsFor(itemData, amount), "Refund");
  } else if (itemData.inventoryItem) {
    // The empty reference makes the player look the entry up by itself.
    player.SubtractItemFromInventory(itemData, {}, UnitsFor(itemData, amount));
  }
}

bool IsRewardTome(const PlayerReward& reward, std::optional<TomeType> type, TomeClass tomeClass) {
  // IsTomeItem must be asked before the id is decoded, because ItemIdToTomeClassAndType throws for
  // an id outside the tomes.
  if (!reward.IsItem() || reward.ItemType() != PurchaseableItemTypes::Tome || !IsTomeItem(reward.itemId)) return false;
  const auto [rewardType, rewardClass] = ItemIdToTomeClassAndType(reward.itemId);
  // Without a type, the reward's own type is compared with itself and so matches. Item 944 decodes
  // to Advanced and Force: it passes for Force with no type or with Advanced, and fails with
  // Basic.
  return rewardClass == tomeClass && rewardType == type.value_or(rewardType);
}

bool CanUseItemWithCharacter(const Player& localPlayer, const Character& character,
                             const Ref<PlayerConsumableItem>& item, const Ref<ConsumableItemData>& itemData) {
  // The order matters: the null check guards the dereference in IsInStock.
  return item && IsInStock(*item) && CanUseItemDataWithCharacter(localPlayer, character, item, itemData);
}

bool CanUseItemDataWithCharacter(const Player& localPlayer, const Character& character,
                                 const Ref<PlayerConsumableItem>& item, Ref<ConsumableItemData> itemData) {
  // An entry is required even when `itemData` is given, although only the lookup below reads it.
  if (!item) return false;
  if (!itemData) itemData = DataLoader::GetAnyInventoryItemData(item->type, item->itemID);
  // The definition may still be missing after the lookup, and the item then counts as unusable.
  if (!itemData || localPlayer.IsCharacterLockedInStatus(character)) return false;
  switch (itemData->type) {
    case PurchaseableItemTypes::XP:
      return character.ShouldGainXP();
    case PurchaseableItemTypes::ResetSkills:
      // Both conditions are needed: the status must permit a reset, and there must be points to
      // give back.
      return MayForgetTraining(character) && HasTraining(character);
    default:
      return false;
  }
}

// Judges the category without looking at the inventory, so true does not mean that the player
// holds such an item.
bool CanUseCategoryWithCharacter(const Player& player, const Character& character, PurchaseableItemTypes category) {
  return category == PurchaseableItemTypes::XP && !player.IsCharacterLockedInStatus(character) &&
         character.ShouldGainXP();
}

void UseItemWithCharacter(Player& player, Character& character, const Ref<PlayerConsumableItem>& item,
                          const Ref<ConsumableItemData>& itemData, bool isSilent, const HeroPointsCostConfig& costs) {
  if (!item) return VortisanLogger::LogError("Item is null - not using it with character");
  if (!itemData) return VortisanLogger::LogError("ItemData is null - not using it with character");
  // Checked on every call, so repeated uses stop having an effect once the entry is empty, without
  // an error.
  if (!IsInStock(*item)) return;

  player.SubtractItemFromInventory(*itemData, item, 1, !isSilent, isSilent);
  if (itemData->type == PurchaseableItemTypes::XP) {
    // The hero and the side quests are told the same ItemValue, so quest progress follows the
    // item's worth and not what the hero made of it.
    character.GainExperience(itemData->ItemValue(), ExperienceSource::ConsumedXpItem);
    player.SideQuestManager().PlayerGainedXP(itemData->ItemValue(), character.Rarity(), itemData->itemName);
  } else if (itemData->type == PurchaseableItemTypes::ResetSkills) {
    character.ResetAllUpgrades(costs);
  }
}

void UseItemMultipleTimes(Player& player, Character& character, PurchaseableItemTypes type, int32_t itemId,
                          int32_t amount, const HeroPointsCostConfig& costs) {
  // Searches the existing entries only; unlike GetInventoryReference, it makes no empty one.
  const Ref<PlayerConsumableItem> item = Find(
      player.GetConsumableItems(), [&](const auto& entry) { return entry->type == type && entry->itemID == itemId; });
  if (!item) return;
  const Ref<ConsumableItemData> itemData = DataLoader::GetAnyInventoryItemData(type, itemId);
  // Each use is silent and takes one unit. An amount of zero or less does nothing, and asking for
  // more than the stock is harmless because UseItemWithCharacter checks it each time.
  for (int32_t used = 0; used < amount; ++used) UseItemWithCharacter(player, character, item, itemData, true, costs);
}

int32_t CurrentValueForMineItem(Player& player, const ConsumableItemData& itemData, const OverworldLocation& location) {
  // Asking may create the mine's record, which is why the player is not const here.
  if (IsBuildingProtection(itemData)) return player.GetOrCreatePlayerMine(location)->SecondsToEndProtection();
  VortisanLogger::LogReportedError(
      Format("Got invalid item data (Type: {0}, ItemID: {1})", ToString(itemData.type), itemData.itemID));
  return 0;
}

int32_t MaxValueForItem(const ConsumableItemData& itemData) {
  // A protection item with a value of 10 allows at most 10 * 180 = 1800 seconds.
  if (IsBuildingProtection(itemData)) return itemData.value * PROTECTION_SECONDS_PER_VALUE;
  // Only an unknown tile item is logged; items of other types have no maximum here and get 0
  // quietly.
  if (itemData.type == PurchaseableItemTypes::TileItem)
    VortisanLogger::LogError("Unsupported item id for building item");
  return 0;
}

}  // namespace velmora::ConsumableItemSystem
