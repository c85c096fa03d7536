/*
 * Picks the finished competitions out of the player's save and words how long ago one ended. Both
 * lists walk their saved vector backwards, so the entry added last comes first, and both check the
 * end time against the caller's clock.
 */
#include "game/arena/leagues/historic_competitions.h"

#include <cmath>

#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_events_manager.h"
#include "game/save/player_data.h"

namespace velmora::HistoricCompetitions {

// 1.9 days gives 1, and an end half a day ahead gives 0, because the cut goes toward zero.
int32_t DaysSinceEnd(DateTime end, DateTime now) { return static_cast<int32_t>(std::trunc((now - end).TotalDays())); }

std::string EndedText(int32_t days) {
  if (days > 1) return Format("Ended {0} days ago", days);
  return days == 1 ? "Ended yesterday" : "In progress";
}

std::vector<Ref<ArenaLeagueData>> FinishedLeagues(const PlayerData& data, const ITimeProvider& clock) {
  std::vector<Ref<ArenaLeagueData>> finished;
  for (auto league = data.historicLeagues.rbegin(); league != data.historicLeagues.rend(); ++league) {
    // A membership without a cycle has no end time, so 0 is checked in its place.
    const int64_t end = (*league)->cycle ? (*league)->cycle->endTime : 0;
    if (IsInPast(end, clock)) finished.push_back(*league);
  }
  return finished;
}

std::vector<Ref<LiveEventData>> FinishedEvents(const PlayerData& data, const ITimeProvider& clock) {
  std::vector<Ref<LiveEventData>> finished;
  for (auto event = data.liveEventsData.rbegin(); event != data.liveEventsData.rend(); ++event) {
    if (LiveEventsManager::IsLiveEventRetained(**event, clock) && IsInPast((*event)->endTime, clock))
      finished.push_back(*event);
  }
  return finished;
}

}  // namespace velmora::HistoricCompetitions
