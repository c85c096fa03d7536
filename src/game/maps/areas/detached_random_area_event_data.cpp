/*
 * Lists the JSON fields of a timed area event and its goals, and tells from two timestamps whether
 * the event is running.
 */
#include "game/maps/areas/detached_random_area_event_data.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

void DetachedRandomAreaEventGoalData::Fields(Archive& a) {
  a("type", type);
  a("isCompleted", isCompleted);
}

// Looks at neither isCompleted nor removalTime, so a completed event stays active until its end
// time.
bool DetachedRandomAreaEventData::IsActive() const { return IsInFuture(endTime) && IsInPast(creationTime); }

void DetachedRandomAreaEventData::Fields(Archive& a) {
  a("rank", rank);
  a("creationTime", creationTime);
  a("endTime", endTime);
  a("removalTime", removalTime);
  a("isCompleted", isCompleted);
  a("goals", goals);
  a("completionRewards", completionRewards);
}

}  // namespace velmora
