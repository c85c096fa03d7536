/*
 * Measures how long a featured event has left and stores its state.
 */
#include "game/save/summons/featured_hero_event_data.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"

namespace velmora {

int64_t FeaturedHeroEventData::TimeUntilExpires() const {
  // The cast drops the fraction: 9.4 seconds left gives 10, and so does exactly 9.
  return static_cast<int64_t>((LocalTimeFromTimestamp(eventDto->endTime) - TimeProvider().Now()).TotalSeconds()) + 1;
}

void FeaturedHeroEventData::Fields(Archive& a) {
  a("eventDto", eventDto);
  a("isInitialized", isInitialized);
  a("selectedHeroId", selectedHeroId);
  a("possibleRewards", possibleRewards);
  a("isForcefullyFinished", isForcefullyFinished);
  a("clientVersion", clientVersion);
}

}  // namespace velmora
