#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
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

  struct TerrainOverlayTileMappingKey {
    OverworldTerrainOverlayType overlayType{};
    int32_t overlaySubType = 0;

    bool operator==(const TerrainOverlayTileMappingKey&) const = default;
  };
  struct KeyHash {
    size_t operator()(const TerrainOverlayTileMappingKey& key) const {
      return static_cast<size_t>(key.overlaySubType ^ (static_cast<int32_t>(key.overlayType) * 397));
    }
  };
  using TerrainCache = std::unordered_map<OverworldTerrainBaseType, std::string>;
  using OverlayCache = std::unordered_map<TerrainOverlayTileMappingKey, std::string, KeyHash>;

  std::vector<TerrainMapping> terrainTileMappings;
  std::vector<OverlayMapping> terrainOverlayTileMappings;

  // Empty when there is none. Of two entries the later wins.
  const std::string& GetTerrainTile(OverworldTerrainBaseType baseType) const;
  const std::string& GetTerrainOverlayTile(OverworldTerrainOverlayType type, int32_t subType) const;
  // Built from the tables when first asked, and kept.
  const TerrainCache& TerrainTileMappingsCache() const;
  const OverlayCache& TerrainOverlayTileMappingsCache() const;

  void Fields(Archive& a);

 private:
  mutable std::optional<TerrainCache> _terrainTileMappingsCache;
  mutable std::optional<OverlayCache> _terrainOverlayTileMappingsCache;
  // Every lookup writes into this one key, so that none allocates.
  mutable TerrainOverlayTileMappingKey overlayTileMappingKeyHelper;
};

}  // namespace velmora
