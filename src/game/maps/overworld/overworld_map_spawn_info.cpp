/*
 * Names for an Archive the one field of a spawn info, its tiles.
 */
#include "game/maps/overworld/overworld_map_spawn_info.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"

namespace velmora {

void OverworldMapSpawnInfo::Fields(Archive& a) { a("tileInfos", tileInfos); }

}  // namespace velmora
