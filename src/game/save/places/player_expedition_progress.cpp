/*
 * Binds the expedition's id, progress, level and update time to their archive keys.
 */
#include "game/save/places/player_expedition_progress.h"

#include "core/json/archive.h"

namespace velmora {

void PlayerExpeditionProgress::Fields(Archive& a) {
  a("expeditionId", expeditionId);
  a("exploreProgress", exploreProgress);
  a("exploreLevel", exploreLevel);
  a("lastUpdateTime", lastUpdateTime);
}

}  // namespace velmora
