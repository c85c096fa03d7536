#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "game/shop/free_daily/free_daily_item_manager.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class IEventScheduler;
class IInAppPurchaseService;
class ISeasonManager;
struct SeasonConfig;

class ISeasonalBrewPacksManager {
 public:
  virtual ~ISeasonalBrewPacksManager() = default;

  // The free brew.
  virtual IFreeDailyItemManager& FreeItemManager() = 0;
  // All five packs were found in the store.
  virtual bool LoadedSuccessfully() const = 0;
  virtual bool IsSeasonActive() const = 0;
  // Null between seasons.
  virtual const SeasonConfig* GetSeasonConfig() const = 0;
  virtual bool IsPacksOnSale() const { return false; }
  // Empty for a pack that the store does not sell.
  virtual Ref<IAPBase> IAPItem(const std::string& productId) const = 0;

  // The kingdom's brews bubble redraws.
  Event<> OnRefreshBubbleRequired;
};

// The season's brews: five packs from the store, and one free brew in each period, with one more for an advert.
class SeasonalBrewPacksManager : public FreeDailyItemManager, public ISeasonalBrewPacksManager {
 public:
  static constexpr char AD_PLACEMENT[] = "freebrew";

  void Initialize() override;
  IFreeDailyItemManager& FreeItemManager() override { return *this; }
  std::string AdPlacement() const override { return AD_PLACEMENT; }
  void HandleFreeItemCollected() override { OnRefreshBubbleRequired(); }
  bool LoadedSuccessfully() const override { return loadedSuccessfully; }
  bool IsSeasonActive() const override;
  const SeasonConfig* GetSeasonConfig() const override;
  Ref<IAPBase> IAPItem(const std::string& productId) const override;

 protected:
  FreeDailyItemType ItemType() const override { return FreeDailyItemType::SeasonalBrewPacks; }
  void OnStarted() override {
    if (loadedSuccessfully) ScheduleBubbleRefresh();
  }

 private:
  Task<> FindPacks();
  void ScheduleBubbleRefresh();

  Inject<ISeasonManager> seasonManager;
  Inject<IInAppPurchaseService> purchases;
  Inject<IEventScheduler> eventScheduler;
  std::map<std::string, Ref<IAPBase>> bundleIdToItemIAP;
  bool loadedSuccessfully = false;
};

}  // namespace velmora
