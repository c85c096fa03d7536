/*
 * Keeps the tavern's refresh time on a fixed grid, so that a late visit doesn't shift later
 * refreshes. The rolling update is static and works on any timestamp passed to it.
 */
#include "game/save/shops/player_tavern_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/heroes/evolution_item_data.h"

namespace velmora {

namespace {

constexpr int32_t HOURS_TO_REFRESH = 8;

}  // namespace

void PlayerTavernData::UpdateRollingNextUpdateTime(int64_t& nextUpdateTime, int32_t everyHours,
                                                   const std::vector<DateTime>& possibleStartTimes) {
  if (nextUpdateTime == 0) nextUpdateTime = ToTimestamp(GetNextUpdateTime(possibleStartTimes));
  const DateTime now = TimeProvider().Now();
  const TimeSpan overdue = now - LocalTimeFromTimestamp(nextUpdateTime);
  if (overdue.Ticks() < 0) return;
  const int64_t period = TimeSpan::FromHours(everyHours).Ticks();
  // Due at 08:00 and seen at 19:00, it is 11 hours late; 11 % 8 is 3, so the next point is 5 hours
  // on, at midnight. `everyHours` must not be 0.
  nextUpdateTime = ToTimestamp(now + TimeSpan::FromTicks(period - overdue.Ticks() % period));
}

DateTime PlayerTavernData::GetNextUpdateTime(const std::vector<DateTime>& possibleStartTimes) {
  const DateTime now = TimeProvider().Now();
  if (possibleStartTimes.empty()) return now;
  DateTime next = std::ranges::max(possibleStartTimes);
  for (const DateTime time : possibleStartTimes) {
    // With 06:00, 12:00 and 18:00 at 10:00, `next` falls from 18:00 to 12:00. A time equal to now
    // counts as past.
    if (time > now) next = std::min(next, time);
  }
  return next;
}

void PlayerTavernData::ResetNextUpdateTime() {
  // This is cleared even if the refresh time is still ahead and stays as it is.
  resetsUsed = 0;
  UpdateRollingNextUpdateTime(nextUpdateTime, HOURS_TO_REFRESH);
}

int32_t PlayerTavernData::SecondsToRefresh() const { return LocalSecondsUntilTimestamp(nextUpdateTime); }

void PlayerTavernData::Fields(Archive& a) {
  a("resetsUsed", resetsUsed);
  a("nextUpdateTime", nextUpdateTime);
  a("availableTavernPurchases", availableTavernPurchases);
  a("availableArtifactPurchases", availableArtifactPurchases);
}

}  // namespace velmora
