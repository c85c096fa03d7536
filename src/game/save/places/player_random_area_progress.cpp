/*
 * Starts the progress of an area at the current time and binds its members to archive keys.
 */
#include "game/save/places/player_random_area_progress.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"

namespace velmora {

PlayerRandomAreaProgress::PlayerRandomAreaProgress(int32_t baseMapId)
    : baseMapId(baseMapId), lastUpdateTime(ToTimestamp(TimeProvider().Now())) {}

void PlayerRandomAreaProgress::Fields(Archive& a) {
  a("baseMapId", baseMapId);
  a("campaignProgress", campaignProgress);
  a("lastUpdateTime", lastUpdateTime);
  a("exploreProgress", exploreProgress);
  a("autoExploreLevel", autoExploreLevel);
  a("totalHexesCompleted", totalHexesCompleted);
  a("maxUnlockedDifficulty", maxUnlockedDifficulty);
  // The only field here that gives the archive a second name, so a change to this line should keep
  // both strings.
  a("wasVisited", wasVisited, "visited");
}

}  // namespace velmora
