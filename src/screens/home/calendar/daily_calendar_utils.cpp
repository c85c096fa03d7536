/*
 * Works out the player's progress in a calendar from the last collected index in the saved state,
 * the shared unlock time and the clock. QueryTile derives a tile's state from these, and
 * GetCollectibleRewardTileIndex asks it about the one tile that comes next. Nothing here changes
 * the index; it is only read.
 */
#include "screens/home/calendar/daily_calendar_utils.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/daily_calendar_state.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

int32_t DailyCalendarUtils::LastCollectedIndex(const DailyCalendarData& calendar) {
  // Progress is found by ID alone, so calendars with the same ID would share it.
  return gameProgressManager->GetOrCreateDailyCalendarState(calendar.calendarID)->lastCollectedIndex;
}

TileQueryResult DailyCalendarUtils::QueryTile(const DailyCalendarData& calendar, int32_t index) {
  const auto count = static_cast<int32_t>(calendar.tiles.size());
  if (index < 0 || index >= count || !calendar.tiles[index].reward) {
    VortisanLogger::LogReportedError(
        Format("Unexpected: tile at index {0} of calendar with id {1} is null!", index, calendar.calendarID));
    // A placeholder keeps callers from meeting a null reward. Its state stays Locked by default,
    // so it can't be collected.
    return {.day = 1, .reward = MakeRef<PlayerReward>(RewardType::gold, 100)};
  }
  const int32_t last = LastCollectedIndex(calendar);
  TileState state = TileState::Locked;
  if (last + 1 == count || index <= last) {
    state = TileState::Collected;
  } else if (index == last + 1 && NextUnlockTimeElapsed()) {
    state = TileState::Current;
  }
  const DailyCalendarTile& tile = calendar.tiles[index];
  // Indexes start at 0 but the day shown starts at startDay: index 4 with startDay 1 is day 5.
  return {.day = index + calendar.startDay, .reward = tile.reward, .state = state, .type = tile.tileType};
}

int32_t DailyCalendarUtils::GetCollectibleRewardTileIndex(const DailyCalendarData* calendar) {
  if (!calendar) return -1;
  const int32_t next = LastCollectedIndex(*calendar) + 1;
  // Checked before QueryTile, which would report an index past the end as an error.
  if (next >= static_cast<int32_t>(calendar->tiles.size())) return -1;
  return QueryTile(*calendar, next).state == TileState::Current ? next : -1;
}

bool DailyCalendarUtils::AreAllRewardsCollected(const DailyCalendarData& calendar) {
  return LastCollectedIndex(calendar) + 1 == static_cast<int32_t>(calendar.tiles.size());
}

bool DailyCalendarUtils::IsPlaySessionGreaterOrEqualTo(int32_t sessions) {
  return playSessionsCounter->Count() >= sessions;
}

bool DailyCalendarUtils::NextUnlockTimeElapsed() {
  // The exact moment of unlocking already counts as elapsed.
  return timeProvider->Now() >= gameProgressManager->GetNextDailyCalendarUnlockTime();
}

}  // namespace velmora
