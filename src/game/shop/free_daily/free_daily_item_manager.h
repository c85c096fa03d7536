#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/shop/free_daily_item_data.h"

namespace velmora {

class IAdsManager;
class ILocalPlayerProvider;
class ITimeProvider;
class Player;

class IFreeDailyItemManager {
 public:
  virtual ~IFreeDailyItemManager() = default;

  // After the item refreshed, with its count back at 0.
  Event<> OnFreeDailyItemDataRefreshed;
  // Refreshes the item first when its time has come; empty until the local player is ready.
  virtual Ref<FreeDailyItemData> GetFreeDailyItemData() = 0;
  virtual std::string AdPlacement() const = 0;
  virtual bool IsFreeOrAdItemReadyToCollect() = 0;
  virtual bool IsFreeItemReadyToCollect() = 0;
  virtual bool IsAdItemReadyToCollect() = 0;
  virtual void HandleFreeItemCollected() = 0;
};

// A reward that may be taken for free once in each period, and once more by watching an advert. The periods end at
// the local hours of its base data.
class FreeDailyItemManager : public IFreeDailyItemManager, public IInitializable, public Tracked {
 public:
  void Initialize() override;

  Ref<FreeDailyItemData> GetFreeDailyItemData() override;
  bool IsFreeOrAdItemReadyToCollect() override { return IsFreeItemReadyToCollect() || IsAdItemReadyToCollect(); }
  bool IsFreeItemReadyToCollect() override;
  bool IsAdItemReadyToCollect() override;
  // The first listed hour after the current one, today, or else the first of them tomorrow, as Unix milliseconds.
  int64_t NextRefreshTime() const;
  const std::vector<int32_t>& HoursToRefresh() const { return hoursToRefresh; }

 protected:
  virtual FreeDailyItemType ItemType() const = 0;
  // Once the player's item is known.
  virtual void OnStarted() {}
  void StartWith(Player& player);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAdsManager> adsManager;
  Inject<ITimeProvider> timeProvider;
  Inject<FreeDailyItemsBaseData> baseData;

 private:
  void RefreshIfNeeded();
  void PlayerReplaced(Player& player) { StartWith(player); }

  Ref<FreeDailyItemData> freeDailyItemData;
  std::vector<int32_t> hoursToRefresh;
};

}  // namespace velmora
