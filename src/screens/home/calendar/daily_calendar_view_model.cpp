/*
 * Collecting a tile records it with the progress manager, reports it to analytics and then
 * replaces the device reminder. TryCollect guards that path by the tile's state, CollectReward by
 * its index and reward. The rest derives what the list needs: a row count, a scroll position from
 * the last collected index, and whether the month calls for snow.
 */
#include "screens/home/calendar/daily_calendar_view_model.h"

#include <algorithm>
#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/notification_consts.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/daily_calendar_state.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

void DailyCalendarPushNotifications::RegisterNewDailyRewardUnlockedNotification() {
  const DateTime now = timeProvider->Now();
  // Date() drops the time of day, so this is 11:00 tomorrow whatever the hour: at 20:00 the delay
  // is 15 hours, or 54000 seconds.
  const DateTime target = now.Date().AddDays(1).AddHours(11);
  notifications->RegisterNotification(GameConsts::NotifictaionValues::MESSAGE_TEXT_FOR_DAILY_REWARD,
                                      static_cast<int64_t>((target - now).TotalSeconds()), SETTINGS_KEY,
                                      GameConsts::NotifictaionValues::DAILY_REWARD_ID,
                                      GameConsts::NotifictaionValues::TITLE_TEXT_FOR_DAILY_REWARD, false);
}

void DailyCalendarPushNotifications::ClearNotification() {
  notifications->ClearNotification(SETTINGS_KEY, GameConsts::NotifictaionValues::DAILY_REWARD_ID);
}

bool DailyCalendarViewModel::TryCollect(TileState state, int32_t index) {
  // The state is the caller's word and is not looked up again here, so it must be fresh.
  if (state != TileState::Current) return false;
  CollectReward(index);
  return true;
}

void DailyCalendarViewModel::CollectReward(int32_t index) {
  const DailyCalendarData& calendar = *calendarData;
  const auto count = static_cast<int32_t>(calendar.tiles.size());
  if (index < 0 || index >= count || !calendar.tiles[index].reward) {
    VortisanLogger::LogReportedError(Format(
        "Got null when tried collecting reward from a tile at index {0} in calendar {1}!", index, calendar.calendarID));
    return;
  }
  // The next tile opens at midnight, while the reminder waits until 11:00.
  const int64_t nextUnlock = ToTimestamp(timeProvider->Now().Date().AddDays(1));
  gameProgressManager->CollectDailyCalendarTile(calendar.calendarID, index, nextUnlock);

  const Ref<PlayerReward>& reward = calendar.tiles[index].reward;
  analyticsManager->ReportDailyCalendarCollected(calendar.name, index + calendar.startDay,
                                                 reward->NameWithoutQuantity(), reward->amount);
  if (reward->rewardType == RewardType::hero) {
    if (const Ref<Character> hero = reward->GetCharacter()) analyticsManager->ReportRecruit(*hero, "Calendar");
  }
  // Both calls use the same key and ID, so clearing must come first or it would remove the new
  // reminder. After the last tile none is registered.
  dailyCalendarPushNotifications->ClearNotification();
  if (index + 1 < count) dailyCalendarPushNotifications->RegisterNewDailyRewardUnlockedNotification();
}

int32_t DailyCalendarViewModel::GetNumberOfRows(int32_t tilesPerRow) const {
  if (tilesPerRow <= 0) return 0;
  return static_cast<int32_t>(calendarData->tiles.size()) / tilesPerRow;
}

float DailyCalendarViewModel::GetScrollToRowPercent(int32_t tilesPerRow) {
  const auto count = static_cast<int32_t>(calendarData->tiles.size());
  const int32_t rows = GetNumberOfRows(tilesPerRow);
  if (rows == 0) return 1.0f;
  int32_t k = gameProgressManager->GetOrCreateDailyCalendarState(calendarData->calendarID)->lastCollectedIndex;
  // A finished row moves the target on to the next one, except at the last tile. With 30 tiles in
  // threes, index 5 becomes 6, which lies in row 3.
  if (k > 0 && (k + 1) % tilesPerRow == 0) k = std::min(count - 1, k + 1);
  const float row = std::ceil(static_cast<float>(k + 1) / static_cast<float>(tilesPerRow));
  if (row == 1.0f) return 1.0f;
  // Row 3 of 10 gives 1 - 0.3 + 0.05 = 0.75; the first row has already returned 1.
  return 1.0f - row / static_cast<float>(rows) + SCROLL_PADDING_PERCENT;
}

bool DailyCalendarViewModel::ShouldShowSnow() const {
  // The winter wraps round the year's end, hence two tests joined by "or".
  const int32_t month = timeProvider->Now().Month();
  return month == 12 || month <= 2;
}

}  // namespace velmora
