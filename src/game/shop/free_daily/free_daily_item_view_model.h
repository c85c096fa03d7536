#pragma once

#include <cstdint>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IAdsManager;
class IFreeDailyItemManager;
class ILocalPlayerProvider;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
struct FreeDailyItemData;
enum class AdsResult : int32_t;

class IFreeDailyItemViewModel {
 public:
  virtual ~IFreeDailyItemViewModel() = default;

  // An asset key; empty for none.
  virtual std::string FreeItemSprite() const = 0;
  virtual std::string FreeItemTitle() const = 0;
  virtual bool IsItemReadyToCollect() = 0;
  virtual bool IsFreeItemReadyToCollect() = 0;
  // Unix milliseconds.
  virtual int64_t TimeToNextRefresh() = 0;
  virtual void HandleCollectButtonClicked() = 0;

  Event<> OnRefreshRequired;
};

// Takes the free item, or after it the item that an advert pays for. What is taken is counted and saved at once, and
// the reward overlay grants it.
class FreeDailyItemViewModel : public IFreeDailyItemViewModel,
                               public IInitializable,
                               public IDisposable,
                               public Tracked {
 public:
  static constexpr char ALREADY_COLLECTED[] = "Pressed an already purchased item - shouldn't happen";

  void Initialize() override;
  void Dispose() override;

  bool IsItemReadyToCollect() override;
  bool IsFreeItemReadyToCollect() override;
  int64_t TimeToNextRefresh() override;
  void HandleCollectButtonClicked() override;

 protected:
  virtual IFreeDailyItemManager& Manager() = 0;
  virtual std::string FreeItemAnalyticsId() const = 0;
  virtual std::string FreeAdItemAnalyticsId() const = 0;
  virtual int32_t FreeItemId() const { return 0; }

 private:
  void CollectFreeItem(FreeDailyItemData& data, bool isAdItem);
  void AdFinished(AdsResult result);
  void Refreshed() { OnRefreshRequired(); }

  Inject<IAdsManager> adsManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  bool isWatchingAd = false;
};

}  // namespace velmora
