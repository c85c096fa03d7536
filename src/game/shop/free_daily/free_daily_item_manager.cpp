/*
 * Runs the periods of a collectable item stored in the player's save. `StartWith` binds the save's
 * entry and the refresh hours, and must run before reads return an item; afterwards the readiness
 * queries go through `GetFreeDailyItemData`, which first starts a new period if the stored moment
 * has come. The collection count then decides the offer: 0 means the free one, 1 the one for an
 * advert.
 */
#include "game/shop/free_daily/free_daily_item_manager.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void FreeDailyItemManager::Initialize() {
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &FreeDailyItemManager::PlayerReplaced);
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& player) {
    if (self) self->StartWith(player);
  });
}

void FreeDailyItemManager::StartWith(Player& player) {
  const FreeItemBaseData* entry = baseData->GetFreeDailyItemBaseData(ItemType());
  const FreeItemBaseData defaults{.freeDailyItemType = ItemType()};
  const FreeItemBaseData& base = entry ? *entry : defaults;
  hoursToRefresh.clear();
  // Brings any listed hour into 0 to 23: 24 becomes 0 and -1 becomes 23, where a plain remainder
  // would stay negative.
  for (const int32_t hour : base.hoursToRefresh) hoursToRefresh.push_back(((hour % 24) + 24) % 24);
  if (hoursToRefresh.empty()) hoursToRefresh.push_back(0);
  // `NextRefreshTime` takes the first match, which is the earliest hour only in a sorted list.
  StableSort(hoursToRefresh);

  std::vector<Ref<FreeDailyItemData>>& saved = player.Data().freeItemsData;
  const auto found =
      std::ranges::find_if(saved, [&](const auto& item) { return item->freeDailyItemType == ItemType(); });
  if (found != saved.end()) {
    freeDailyItemData = *found;
    // The save's own entry is reused, and is given the reward type and amount of the current base
    // data.
    freeDailyItemData->UpdateData(base.rewardType, base.rewardAmountPerCollection);
  } else {
    freeDailyItemData = MakeRef<FreeDailyItemData>(FreeDailyItemData{
        .freeDailyItemType = ItemType(),
        .rewardType = base.rewardType,
        .rewardAmountPerCollection = base.rewardAmountPerCollection,
        .maxCollections = 2,
    });
    saved.push_back(freeDailyItemData);
  }
  RefreshIfNeeded();
  OnStarted();
}

Ref<FreeDailyItemData> FreeDailyItemManager::GetFreeDailyItemData() {
  RefreshIfNeeded();
  return freeDailyItemData;
}

void FreeDailyItemManager::RefreshIfNeeded() {
  if (!freeDailyItemData) return;
  // Only once the moment has come: a refresh a little early would pick the same moment again and reset the count on
  // every read.
  if (ToTimestamp(timeProvider->Now()) < freeDailyItemData->nextRefresh) return;
  // Moved forward before the event is raised, so a listener that calls `GetFreeDailyItemData` does
  // not set off another refresh.
  freeDailyItemData->SetNextRefreshTime(NextRefreshTime());
  freeDailyItemData->ResetTimesCollected();
  OnFreeDailyItemDataRefreshed();
}

int64_t FreeDailyItemManager::NextRefreshTime() const {
  const DateTime now = timeProvider->Now();
  // Strictly later, so the running hour is not chosen again today: with hours 8 and 16, 08:30
  // gives 16:00 today and 16:05 gives 08:00 tomorrow.
  const auto later = std::ranges::find_if(hoursToRefresh, [&](int32_t hour) { return hour > now.Hour(); });
  const DateTime next = later != hoursToRefresh.end()
                            ? now.Date().AddHours(*later)
                            : now.Date().AddDays(1).AddHours(hoursToRefresh.empty() ? 0 : hoursToRefresh.front());
  return ToRoundedTimestamp(next);
}

bool FreeDailyItemManager::IsFreeItemReadyToCollect() {
  const Ref<FreeDailyItemData> data = GetFreeDailyItemData();
  return data && data->timesCollected == 0 && data->CanCollect();
}

bool FreeDailyItemManager::IsAdItemReadyToCollect() {
  const Ref<FreeDailyItemData> data = GetFreeDailyItemData();
  return data && data->timesCollected == 1 && data->CanCollect() && adsManager->IsAdReady(AdPlacement(), false);
}

}  // namespace velmora
