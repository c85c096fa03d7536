/*
 * Hands a state's fields to the Archive under text keys. Renaming a key would part it from data
 * already stored under the old one.
 */
#include "game/maps/overworld/overworld_state.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void OverworldState::Fields(Archive& a) {
  a("stateID", stateID);
  a("stateMapID", stateMapID);
  a("label", label);
  a("dynamicTiles", dynamicTiles);
  a("spawnInfo", spawnInfo);
  a("rewardsReason", rewardsReason);
  a("rewardsToAdd", rewardsToAdd);
  a("allowedStartTime", allowedStartTime);
  a("allowedEndTime", allowedEndTime);
}

}  // namespace velmora
