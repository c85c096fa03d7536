/*
 * Holds the stock of a kingdom shop and answers what can be bought or collected from it. The
 * queries scan `items`, and a restock fills its slots with copies, so purchases counted on a slot
 * stay out of the list that was passed in. The forge adds a refresh time to a restock, and the
 * treasury adds its faction. `Fields` isn't virtual, so it has to be called through the concrete
 * type to reach the fields of the forge or the treasury.
 */
#include "game/save/shops/player_fort_data.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/save/shops/player_fort_item_data.h"

namespace velmora {

Ref<PlayerFortItemData> PlayerBaseFortData::GetItemByIndex(int32_t index) const {
  if (index >= 0 && index < ItemCount()) return items[index];
  if (!items.empty())
    VortisanLogger::LogReportedError(Format("Invalid index out of range for item in fort: {0}", index));
  return nullptr;
}

Ref<PlayerFortItemData> PlayerBaseFortData::AvailableItemToCollect() const {
  // The advert rule isn't applied here: a free item with a limit of 2 that was taken once is still
  // returned, while IsFreeItemCollectAvailable(false) doesn't count it.
  return FindRef(items, [](const auto& item) { return item.IsFree() && item.CanPurchase(); });
}

bool PlayerBaseFortData::HasItemsForPurchase(const std::function<bool(const PlayerFortItemData&)>& condition) const {
  // An empty condition accepts any item below its limit. It is tested first because calling an
  // empty std::function throws.
  return FindRef(items, [&](const auto& item) { return item.CanPurchase() && (!condition || condition(item)); }) !=
         nullptr;
}

bool PlayerBaseFortData::IsFreeItemCollectAvailable(bool isAdReady) const {
  return HasItemsForPurchase([=](const auto& item) { return item.IsFree() && item.CanPurchase(isAdReady); });
}

void PlayerBaseFortData::ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                                             bool ignoreFree) {
  this->specialTitle = std::move(specialTitle);
  this->isSpecial = isSpecial;
  // A change of size drops the whole stock, free items included: going from 3 slots to 4 leaves
  // four empty ones, so nothing is kept even with `ignoreFree`.
  if (items.size() != upcomingPurchases.size()) items = Items(upcomingPurchases.size());
  for (size_t slot = 0; slot < items.size(); ++slot) {
    // IsFree looks at the current price, so a slot costing 0 and then 50 is replaced once it has
    // been taken. A kept slot discards the upcoming item at the same position.
    const bool isKept = ignoreFree && items[slot] && items[slot]->IsFree();
    if (!isKept) items[slot] = CopyOf(upcomingPurchases[slot]);
  }
}

void PlayerBaseFortData::Fields(Archive& a) {
  a("items", items);
  a("specialTitle", specialTitle);
  a("isSpecial", isSpecial);
}

Ref<PlayerFortItemData> PlayerForgeData::AvailableItemToCollect() const {
  return blacksmithIds.empty() ? nullptr : PlayerBaseFortData::AvailableItemToCollect();
}

void PlayerForgeData::ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                                          bool ignoreFree) {
  lastRefreshTimestamp = TimeProvider().Now().ToFileTime();
  PlayerBaseFortData::ResetNextUpdateTime(upcomingPurchases, isSpecial, std::move(specialTitle), ignoreFree);
}

void PlayerForgeData::Fields(Archive& a) {
  PlayerBaseFortData::Fields(a);
  a("blacksmithIds", blacksmithIds);
  a("<LastRefreshTimestamp>k__BackingField", lastRefreshTimestamp);
}

void PlayerTreasuryData::ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                                             bool ignoreFree) {
  PlayerBaseFortData::ResetNextUpdateTime(upcomingPurchases, isSpecial, std::move(specialTitle), ignoreFree);
  // This has to follow the base call, which replaces the slots and would lose the faction. Kept
  // free items are marked as well, and no upcoming purchase may be empty.
  for (const auto& item : items) item->SetChestFaction(activeFaction);
}

void PlayerTreasuryData::Fields(Archive& a) {
  PlayerBaseFortData::Fields(a);
  a("<ActiveFaction>k__BackingField", activeFaction);
}

}  // namespace velmora
