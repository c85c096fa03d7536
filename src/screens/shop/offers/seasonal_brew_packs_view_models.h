#pragma once

#include <map>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/battle_scenery.h"
#include "game/shop/free_daily/free_daily_item_view_model.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class ISeasonalBrewPacksManager;

// The free seasonal brew of the brew packs screen.
class SeasonalBrewFreeItemViewModel : public FreeDailyItemViewModel {
 public:
  static constexpr char DEFAULT_SPRITE[] = "icons/items/brew@seasonal";

  std::string FreeItemSprite() const override;
  std::string FreeItemTitle() const override;

 protected:
  IFreeDailyItemManager& Manager() override;
  std::string FreeItemAnalyticsId() const override;
  std::string FreeAdItemAnalyticsId() const override;
  int32_t FreeItemId() const override;

 private:
  Inject<ISeasonalBrewPacksManager> manager;
};

// One pack of seasonal brews.
class SeasonalPackItemViewModel : public Tracked {
 public:
  SeasonalPackItemViewModel(Ref<IAPBase> item, bool isBestOffer) : item(std::move(item)), isBestOffer(isBestOffer) {}

  std::string AmountText() const;
  std::string PriceText() const { return item->LocalizedPrice(); }
  bool IsBestOffer() const { return isBestOffer; }
  // Packs can always be bought again.
  bool IsPurchased() const { return false; }
  void OnItemClickedHandler() { OnItemClicked(item); }
  void PurchaseCompleted() { OnRefreshRequired(); }

  Event<> OnRefreshRequired;
  Event<const Ref<IAPBase>&> OnItemClicked;

 private:
  Ref<IAPBase> item;
  bool isBestOffer = false;
};

// The packs in the order of the store's list, the first of them the best offer.
class SeasonalBrewPacksSceneViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

  // Empty between seasons.
  std::string SeasonName() const;
  BattleScenery Background() const;
  // Empty past the list's end, or for a pack that the store does not sell.
  Ref<SeasonalPackItemViewModel> GetPackModelByPackIndex(size_t index) const;

  Event<const Ref<IAPBase>&> OnPurchaseRequested;

 private:
  void PackClicked(const Ref<IAPBase>& item) { OnPurchaseRequested(item); }

  Inject<ISeasonalBrewPacksManager> manager;
  std::map<std::string, Ref<SeasonalPackItemViewModel>> packItemViewModelCache;
};

}  // namespace velmora
