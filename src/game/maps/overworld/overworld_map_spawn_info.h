#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"

namespace velmora {

class Archive;

// Everything that one state of a stage puts on the map.
struct OverworldMapSpawnInfo {
  std::vector<Ref<OverworldTileSpawnInfo>> tileInfos;

  void Fields(Archive& a);
};

}  // namespace velmora
