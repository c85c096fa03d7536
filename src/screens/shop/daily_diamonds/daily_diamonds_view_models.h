#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "game/maps/overworld/party_animation_type.h"
#include "game/shop/free_daily/free_daily_item_view_model.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class Container;
class IAnalyticsManager;
class IDailyDiamondsManager;
class ISaveGameService;
class ITimeProvider;
class IVictoryAnimationManagerProvider;
struct PlayerRewardsPackData;

// The mine's free diamond, and the one that an advert pays for after it.
class DailyDiamondsFreeItemViewModel : public FreeDailyItemViewModel {
 public:
  static constexpr char SPRITE[] = "icons/currencies/diamond";

  std::string FreeItemSprite() const override { return SPRITE; }
  std::string FreeItemTitle() const override;

 protected:
  IFreeDailyItemManager& Manager() override;
  std::string FreeItemAnalyticsId() const override;
  std::string FreeAdItemAnalyticsId() const override;

 private:
  Inject<IDailyDiamondsManager> manager;
};

// One daily diamonds pack as its card shows it: offered for sale, or bought and paying a day at a time.
class IDailyDiamondsPackItemViewModel {
 public:
  virtual ~IDailyDiamondsPackItemViewModel() = default;

  virtual const Ref<IAPBase>& DailyItem() const = 0;
  // Whole seconds until the bought pack's next day; 0 once it has come or without a bought pack.
  virtual int64_t NextUnlock() const = 0;
  virtual bool IsPackActive() const = 0;
  virtual bool IsPackReadyToCollect() const = 0;
  virtual bool IsWaitingToCollect() const = 0;
  virtual bool IsPremiumPack() const = 0;
  virtual void GetMoreDiamondsPressedHandler() = 0;
  virtual void CollectPack() = 0;
  virtual std::string ResolvePackTitleText() const = 0;
  // The diamonds of the day to come.
  virtual int32_t GetCurrentTierRewardsAmount() const = 0;
  // The diamonds of each day after the purchase.
  virtual int32_t GetSecondTierRewardsAmount() const = 0;
  // The diamonds paid at the purchase itself.
  virtual int32_t GetInitialRewardsAmount() const = 0;
};

class DailyDiamondsPackItemViewModel : public IDailyDiamondsPackItemViewModel, public Tracked {
 public:
  explicit DailyDiamondsPackItemViewModel(Ref<IAPBase> dailyItem) : dailyItem(std::move(dailyItem)) {}

  const Ref<IAPBase>& DailyItem() const override { return dailyItem; }
  int64_t NextUnlock() const override;
  bool IsPackActive() const override { return static_cast<bool>(ActivePack()); }
  bool IsPackReadyToCollect() const override;
  bool IsWaitingToCollect() const override;
  bool IsPremiumPack() const override;
  void GetMoreDiamondsPressedHandler() override;
  void CollectPack() override;
  std::string ResolvePackTitleText() const override;
  int32_t GetCurrentTierRewardsAmount() const override;
  int32_t GetSecondTierRewardsAmount() const override;
  int32_t GetInitialRewardsAmount() const override;

 private:
  // The player's pack of this product while it has a day left.
  Ref<PlayerRewardsPackData> ActivePack() const;
  // What the store's product grants when bought.
  Ref<PlayerRewardsPackData> Definition() const;

  Inject<IDailyDiamondsManager> manager;
  Inject<IAnalyticsManager> analytics;
  Inject<IVictoryAnimationManagerProvider> presentations;
  Inject<ISaveGameService> saveGameService;
  Inject<ITimeProvider> timeProvider;
  Ref<IAPBase> dailyItem;
};

// One view model per pack, made with the store's product of the first request.
class DailyDiamondsPackItemViewModelProvider : public Tracked {
 public:
  explicit DailyDiamondsPackItemViewModelProvider(Container& container) : container(&container) {}

  Ref<IDailyDiamondsPackItemViewModel> GetPackModelByPackId(const std::string& packId, const Ref<IAPBase>& dailyItem);

 private:
  Container* container;
  std::map<std::string, Ref<DailyDiamondsPackItemViewModel>> packItemViewModelCache;
};

// The mine's screen: the two packs for sale, or the one bought; the keeper who sleeps or mines beside them.
class DailyDiamondsScreenViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

  bool IsPackActive() const;
  int32_t CharacterId() const;
  PartyAnimationType CharacterAnimationType() const;
  // Empty while the store has no such product.
  Task<Ref<IDailyDiamondsPackItemViewModel>> PackModel(std::string packId);
  // The id of the bought pack, or empty.
  std::string ActivePackId() const;

  Event<> OnRefreshScreenRequired;

 private:
  void PackUpdated() { OnRefreshScreenRequired(); }

  Inject<IDailyDiamondsManager> manager;
  Inject<DailyDiamondsPackItemViewModelProvider> provider;
};

}  // namespace velmora
