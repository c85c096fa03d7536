/*
 * Keeps the player's consumable items and orbs in the save data. The versions that take a type and
 * an id look up the item's definition and hand it to the versions that take the definition, where
 * amounts, quest progress and events are dealt with. Adding creates a missing entry, while
 * subtracting and counting do not. An entry that is used up stays in the list with an amount of
 * zero.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

using ConsumableItemSystem::SCOUTING_ID;

// Type and id must both match; the result is empty when the player has no such entry.
Ref<PlayerConsumableItem> FindEntry(const PlayerData& data, PurchaseableItemTypes type, int32_t itemId) {
  return Find(data.consumableItems, [&](const auto& entry) { return entry->type == type && entry->itemID == itemId; });
}

}  // namespace

std::vector<Ref<PlayerConsumableItem>>& Player::GetConsumableItems() const { return data->consumableItems; }

// The result is not empty: a missing item gets an entry with amount 0. Though const, the method
// can therefore grow and reorder the saved list, so do not call it while iterating over that list.
Ref<PlayerConsumableItem> Player::GetInventoryReference(int32_t itemID, PurchaseableItemTypes itemType) const {
  Ref<PlayerConsumableItem> entry = FindEntry(*data, itemType, itemID);
  if (!entry) {
    entry = data->consumableItems.emplace_back(MakeRef<PlayerConsumableItem>(itemType, itemID, 0));
    // Sorting moves the references within the list, but the local one still points to the new
    // entry.
    SortBy(data->consumableItems, [](const Ref<PlayerConsumableItem>& item) { return item->itemID; });
  }
  return entry;
}

Ref<PlayerConsumableItem> Player::AddItemToInventory(const ConsumableItemData& item, int32_t amount,
                                                     bool countTowardsQuest, bool isSilent) {
  Ref<PlayerConsumableItem> entry = GetInventoryReference(item.itemID, item.type);
  entry->itemAmount += amount;
  if (countTowardsQuest) SideQuestManager().PlayerCollectedItems(amount);
  if (!isSilent) onPlayerInventoryChanged();
  // An artifact also enters the book, after its amount is raised and listeners are told.
  if (const auto* artifact = dynamic_cast<const ArtifactData*>(&item)) AddKnownArtifactData(*artifact);
  return entry;
}

Ref<PlayerConsumableItem> Player::AddItemToInventory(PurchaseableItemTypes type, int32_t itemId, int32_t amount,
                                                     bool countTowardsQuest) {
  const Ref<ConsumableItemData> item = DataLoader::GetAnyInventoryItemData(type, itemId);
  if (!item) {
    VortisanLogger::LogError(Format("Could not add unknown item {0} {1} to inventory", ToString(type), itemId));
    // The result is empty for an unknown item, so callers that use it must check.
    return {};
  }
  return AddItemToInventory(*item, amount, countTowardsQuest);
}

void Player::SubtractItemFromInventory(const ConsumableItemData& itemData, Ref<PlayerConsumableItem> item,
                                       int32_t amount, bool countTowardsQuest, bool isSilent) {
  // Callers that already hold the entry can pass it and skip this search.
  if (!item) item = FindEntry(*data, itemData.type, itemData.itemID);
  if (!item) {
    VortisanLogger::LogError("Could not subrtract item from inventory - player doesn't have this item");
    return;
  }
  // An endless item keeps its amount, but its use still counts for quests and still raises the
  // event.
  if (!item->isEndless) item->itemAmount -= amount;
  // Using 5 of 3 gives -2, which is logged and stored as 0; the call then carries on as usual.
  if (item->itemAmount < 0) {
    item->itemAmount = 0;
    VortisanLogger::LogError("Tried to use more items than we have in inventory - Setting to zero");
  }
  // One call counts as one use, whatever the amount.
  if (countTowardsQuest) SideQuestManager().PlayerUsedItem(1);
  if (!isSilent) onPlayerInventoryChanged();
}

void Player::SubtractItemFromInventory(PurchaseableItemTypes type, int32_t itemId, int32_t amount,
                                       bool countTowardsQuest) {
  if (const Ref<ConsumableItemData> item = DataLoader::GetAnyInventoryItemData(type, itemId)) {
    SubtractItemFromInventory(*item, {}, amount, countTowardsQuest);
  } else {
    VortisanLogger::LogError("Could not subrtract item from inventory - data is null");
  }
}

int32_t Player::ItemAmount(PurchaseableItemTypes type, int32_t id) const {
  const Ref<PlayerConsumableItem> entry = FindEntry(*data, type, id);
  // Reading an amount this way leaves the save untouched, unlike GetInventoryReference.
  return entry ? entry->itemAmount : 0;
}

// Sums the worth of the items, not their number: 3 items of value 100 and 2 of value 500 give
// 1300.
int32_t Player::InventoryAmountByType(PurchaseableItemTypes itemType) const {
  // Added up in 64 bits, because the product of two 32-bit numbers may not fit in 32; the total is
  // brought into range once, at the end.
  int64_t total = 0;
  for (const Ref<PlayerConsumableItem>& entry : data->consumableItems) {
    if (entry->type != itemType) continue;
    const Ref<ConsumableItemData> item = DataLoader::GetAnyInventoryItemData(itemType, entry->itemID);
    // Entries whose definition can't be found add nothing.
    if (item) total += int64_t{entry->itemAmount} * item->value;
  }
  return SaturateToInt(total);
}

int32_t Player::InventoryTotalXP() const { return InventoryAmountByType(PurchaseableItemTypes::XP); }

int32_t Player::ScoutingTokens() const { return ItemAmount(PurchaseableItemTypes::SpecialCurrency, SCOUTING_ID); }

void Player::AddToConsumableCurrency(const IConsumableCurrency& currency, int32_t amount) {
  AddItemToInventory(currency.PurchasableType(), currency.ConsumableItemId(), amount);
}

void Player::ReduceFromConsumableCurrency(const IConsumableCurrency& currency, int32_t amount) {
  SubtractItemFromInventory(currency.PurchasableType(), currency.ConsumableItemId(), amount);
}

// Asking for the balance creates the orb entry if it is missing.
int32_t Player::GetEvoItemBalance(int32_t baseId) const { return GetOrCreateEvoItem(baseId)->value; }

Ref<EvolutionItemData> Player::GetOrCreateEvoItem(int32_t baseId) const { return data->GetOrCreateEvoItem(baseId); }

void Player::AddEvoItem(int32_t baseId, int32_t amount, const std::string& origin, bool shouldUpdateSideQuest) {
  GetOrCreateEvoItem(baseId)->value += amount;
  if (shouldUpdateSideQuest) {
    SideQuestManager().PlayerCollectedOrbs(amount, DataLoader::GetCharactersBaseDataByID(baseId)->charValue, origin);
  }
  // More orbs may let heroes of this kind rank up, so each one is checked after the balance has
  // grown. The mark is only set here, not cleared.
  for (const Ref<Character>& hero : charactersLookupService->CharactersByBaseId().GetAll(baseId)) {
    if (CanRankUpCharacter(*hero)) hero->SetShouldShowUpgradable(true);
  }
  onPlayerEvoItemsChanged();
}

void Player::ReduceEvoItemBalance(int32_t baseId, int32_t reduceBy) {
  // RemoveEvoItem changes the balance silently; this method adds the event.
  RemoveEvoItem(baseId, reduceBy);
  onPlayerEvoItemsChanged();
}

void Player::RemoveEvoItem(int32_t characterBaseId, int32_t amountToRemove) {
  int32_t& orbs = GetOrCreateEvoItem(characterBaseId)->value;
  // Taking 8 from 5 leaves 0, and the shortfall is not reported.
  orbs = std::max(0, orbs - amountToRemove);
}

}  // namespace velmora
