#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"

namespace velmora {

class ITimeProvider;
struct ArenaLeagueData;
struct LiveEventData;
struct PlayerData;

// The tournaments and live events that the player has finished, to look back at their final boards.
namespace HistoricCompetitions {

// Whole days, cut down, from the end (in local time) to now.
int32_t DaysSinceEnd(DateTime end, DateTime now);
// A competition that ended less than a day ago still reads as being in progress.
std::string EndedText(int32_t days);
// The saved memberships whose round has ended, the latest first.
std::vector<Ref<ArenaLeagueData>> FinishedLeagues(const PlayerData& data, const ITimeProvider& clock);
// The saved events that have ended and are still kept, the latest first.
std::vector<Ref<LiveEventData>> FinishedEvents(const PlayerData& data, const ITimeProvider& clock);

}  // namespace HistoricCompetitions

}  // namespace velmora
