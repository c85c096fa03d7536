/*
 * Matches the season's packs with the store's products once the catalogue is ready, and keeps the
 * brews bubble in step with the free brew's refresh time. The bubble's timer is first set when
 * every pack has been found, and again by OnStarted from then on.
 */
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"

#include "core/time/event_scheduler.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/shop/store/in_app_purchase_service.h"

namespace velmora {

void SeasonalBrewPacksManager::Initialize() {
  FreeDailyItemManager::Initialize();
  FindPacks();
}

Task<> SeasonalBrewPacksManager::FindPacks() {
  bundleIdToItemIAP.clear();
  if (!co_await purchases->WaitForCatalogue()) co_return;
  for (const std::string_view id : GameConsts::SeasonalBrews::SEASONAL_IAPS_LIST) {
    const Ref<IAPBase> item = purchases->Item(id);
    // One missing product, or one of another type, ends the search, so loadedSuccessfully turns
    // true only after the whole list has passed.
    if (!item || item->ItemType() != PurchaseableItemTypes::BuySummonCurrency) co_return;
    bundleIdToItemIAP[std::string(id)] = item;
  }
  loadedSuccessfully = true;
  ScheduleBubbleRefresh();
  OnRefreshBubbleRequired();
}

void SeasonalBrewPacksManager::ScheduleBubbleRefresh() {
  const Ref<FreeDailyItemData> data = GetFreeDailyItemData();
  if (!data) return;
  eventScheduler->Reset();
  // The callback sets the next timer itself from the new refresh time, and holds the manager
  // weakly because it may be gone by then.
  eventScheduler->Schedule({LocalTimeFromTimestamp(data->nextRefresh), [self = Weak(this)] {
                              if (!self) return;
                              self->OnRefreshBubbleRequired();
                              self->ScheduleBubbleRefresh();
                            }});
}

bool SeasonalBrewPacksManager::IsSeasonActive() const { return seasonManager->HasActiveSeason(); }

// The pointer does not keep the season alive, so read it at once and do not store it across a
// season change.
const SeasonConfig* SeasonalBrewPacksManager::GetSeasonConfig() const {
  const Ref<Season> season = seasonManager->CurrentSeason();
  return season ? &season->Config() : nullptr;
}

Ref<IAPBase> SeasonalBrewPacksManager::IAPItem(const std::string& productId) const {
  const auto found = bundleIdToItemIAP.find(productId);
  return found != bundleIdToItemIAP.end() ? found->second : nullptr;
}

}  // namespace velmora
