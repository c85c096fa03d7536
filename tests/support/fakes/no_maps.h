#pragma once

#include "game/maps/i_map_service.h"

namespace velmora {

// A world in which no map can be found.
struct NoMaps : IMapService {
  Ref<OverworldMapData> LoadMapData(int32_t) override { return {}; }
  void SetGeneratedMapData(Ref<OverworldMapData>) override {}
  void PurgeGeneratedMaps() override {}
};

}  // namespace velmora
