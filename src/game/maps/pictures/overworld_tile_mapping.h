#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/maps/overworld/overworld_terrain.h"

namespace velmora {

class Archive;

// The grounds and overlays that a tile asset of their own draws: the asset "data/tile_mapping".
struct OverworldTileMapping {
  struct TerrainMapping {
    OverworldTerrainBaseType terrainBaseType{};
    std::string tile;

    void Fields(Archive& a);
  };

  struct OverlayMapping {
    OverworldTerrainOverlayType overlayType{};
    int32_t overlaySubType = 0;
    std::string tile;

    void Fields(Archive& a);
  };

  std::vector<TerrainMapping> terrainTileMappings;
  std::vector<OverlayMapping> terrainOverlayTileMappings;

  // Empty when there is none. Of two entries the later wins.
  std::string GetTerrainTile(OverworldTerrainBaseType baseType) const;
  std::string GetTerrainOverlayTile(OverworldTerrainOverlayType type, int32_t subType) const;

  void Fields(Archive& a);
};

}  // namespace velmora
