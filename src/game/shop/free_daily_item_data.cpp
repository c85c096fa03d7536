/*
 * Names the archive keys for the definitions of free daily items and for the player's record of
 * taking them, and finds a definition by its kind.
 */
#include "game/shop/free_daily_item_data.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

void FreeItemBaseData::Fields(Archive& a) {
  a("freeDailyItemType", freeDailyItemType);
  a("rewardType", rewardType);
  a("rewardAmountPerCollection", rewardAmountPerCollection);
  a("hoursToRefresh", hoursToRefresh);
}

// The result points into itemsBaseData, so it holds only while that vector stays unchanged. Of two
// entries of one kind, the first wins.
const FreeItemBaseData* FreeDailyItemsBaseData::GetFreeDailyItemBaseData(FreeDailyItemType type) const {
  const auto found = std::ranges::find(itemsBaseData, type, &FreeItemBaseData::freeDailyItemType);
  return found == itemsBaseData.end() ? nullptr : &*found;
}

void FreeDailyItemsBaseData::Fields(Archive& a) { a("itemsBaseData", itemsBaseData); }

void FreeDailyItemData::Fields(Archive& a) {
  a("freeDailyItemType", freeDailyItemType);
  a("rewardType", rewardType);
  a("rewardAmountPerCollection", rewardAmountPerCollection);
  a("maxCollections", maxCollections);
  a("timesCollected", timesCollected);
  a("nextRefresh", nextRefresh);
}

}  // namespace velmora
