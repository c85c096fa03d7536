/*
 * Binds a map's id and next spawn time to their archive keys.
 */
#include "game/save/places/player_map_spawn_info.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"

namespace velmora {

void PlayerMapSpawnInfo::Fields(Archive& a) {
  a("mapId", mapId);
  a("nextSpawnTime", nextSpawnTime);
}

}  // namespace velmora
