#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "screens/home/calendar/daily_calendar_utils.h"

namespace velmora {

class IAnalyticsManager;
class IDeviceNotificationsHelper;

// The reminder at 11:00 of the day after a collection.
class IDailyCalendarPushNotifications {
 public:
  virtual ~IDailyCalendarPushNotifications() = default;
  virtual void RegisterNewDailyRewardUnlockedNotification() = 0;
  virtual void ClearNotification() = 0;
};

class DailyCalendarPushNotifications : public IDailyCalendarPushNotifications, public Tracked {
 public:
  static constexpr char SETTINGS_KEY[] = "ln_daily_rewards";

  void RegisterNewDailyRewardUnlockedNotification() override;
  void ClearNotification() override;

 private:
  Inject<IDeviceNotificationsHelper> notifications;
  Inject<ITimeProvider> timeProvider;
};

// The calendar on show: its tiles, and collecting the one that is due.
class DailyCalendarViewModel : public Tracked {
 public:
  static constexpr float SCROLL_PADDING_PERCENT = 0.05f;

  TileQueryResult QueryTile(int32_t index) { return dailyCalendarUtils->QueryTile(*calendarData, index); }
  int32_t GetRewardCollectibleRewardTileIndex() {
    return dailyCalendarUtils->GetCollectibleRewardTileIndex(&*calendarData);
  }
  // Collects only a tile that is Current.
  bool TryCollect(TileState state, int32_t index);
  void CollectReward(int32_t index);
  int32_t GetNumberOfRows(int32_t tilesPerRow) const;
  // 1 keeps the list at its top.
  float GetScrollToRowPercent(int32_t tilesPerRow);
  // Snow lies on the tiles from December to February.
  bool ShouldShowSnow() const;

 private:
  Inject<DailyCalendarData> calendarData;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ITimeProvider> timeProvider;
  Inject<IDailyCalendarUtils> dailyCalendarUtils;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IDailyCalendarPushNotifications> dailyCalendarPushNotifications;
};

}  // namespace velmora
