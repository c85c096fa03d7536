/*
 * Supplies the seasonal brew screen with its texts, its free item and its packs, all read through
 * the seasonal packs manager. Initialize must run before packs are asked for, as it builds the
 * cache that lookups use. A click travels from a pack to the scene's view model and out as
 * OnPurchaseRequested.
 */
#include "screens/shop/offers/seasonal_brew_packs_view_models.h"

#include "core/text/format.h"
#include "game/data/consts/shop_consts.h"
#include "game/progress/seasons/season_config.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"

namespace velmora {

using GameConsts::SeasonalBrews::SEASONAL_IAPS_LIST;

std::string SeasonalBrewFreeItemViewModel::FreeItemSprite() const {
  // Between seasons, or when the season names no sprite, the default picture is used.
  const SeasonConfig* season = manager->GetSeasonConfig();
  return season && !season->uiConfig.brewPackSprite.empty() ? season->uiConfig.brewPackSprite : DEFAULT_SPRITE;
}

std::string SeasonalBrewFreeItemViewModel::FreeItemTitle() const { return GameConsts::SeasonalBrews::FREE_ITEM_TITLE; }

IFreeDailyItemManager& SeasonalBrewFreeItemViewModel::Manager() { return manager->FreeItemManager(); }

std::string SeasonalBrewFreeItemViewModel::FreeItemAnalyticsId() const {
  return GameConsts::SeasonalBrews::FREE_ITEM_ANALYTICS_ID;
}

std::string SeasonalBrewFreeItemViewModel::FreeAdItemAnalyticsId() const {
  return GameConsts::SeasonalBrews::FREE_AD_ITEM_ANALYTICS_ID;
}

int32_t SeasonalBrewFreeItemViewModel::FreeItemId() const {
  const SeasonConfig* season = manager->GetSeasonConfig();
  return season ? season->brewItemId : 0;
}

std::string SeasonalPackItemViewModel::AmountText() const { return Format("{0}", item->ItemValue()); }

void SeasonalBrewPacksSceneViewModel::Initialize() {
  for (size_t i = 0; i < SEASONAL_IAPS_LIST.size(); ++i) {
    const Ref<IAPBase> item = manager->IAPItem(std::string(SEASONAL_IAPS_LIST[i]));
    // An item that the manager does not give leaves a gap and does not move the others: if index 0
    // is missing, no pack is marked as the best offer.
    if (!item) continue;
    const auto pack = MakeRef<SeasonalPackItemViewModel>(item, i == 0);
    pack->OnItemClicked.Add(this, &SeasonalBrewPacksSceneViewModel::PackClicked);
    // Stored under the item's own bundle id but looked up by the id in the list, so the two must
    // be equal for a pack to be found.
    packItemViewModelCache[item->BundleId()] = pack;
  }
}

// Handlers are removed before the cache is cleared because a view may still hold a pack, whose
// click would otherwise reach this object after disposal.
void SeasonalBrewPacksSceneViewModel::Dispose() {
  for (const auto& [id, pack] : packItemViewModelCache) {
    pack->OnItemClicked.Remove(this, &SeasonalBrewPacksSceneViewModel::PackClicked);
  }
  packItemViewModelCache.clear();
}

std::string SeasonalBrewPacksSceneViewModel::SeasonName() const {
  const SeasonConfig* season = manager->GetSeasonConfig();
  return season ? season->brewTitle : "";
}

BattleScenery SeasonalBrewPacksSceneViewModel::Background() const {
  const SeasonConfig* season = manager->GetSeasonConfig();
  return season ? season->background : BattleScenery::Halloween;
}

Ref<SeasonalPackItemViewModel> SeasonalBrewPacksSceneViewModel::GetPackModelByPackIndex(size_t index) const {
  if (index >= SEASONAL_IAPS_LIST.size()) return nullptr;
  const auto found = packItemViewModelCache.find(std::string(SEASONAL_IAPS_LIST[index]));
  return found != packItemViewModelCache.end() ? found->second : nullptr;
}

}  // namespace velmora
