/*
 * Finds the tile asset of a ground or an overlay through hash maps made from two serialized
 * tables. The first lookup of each kind copies its table into a cache, and later lookups read the
 * cache alone. Both tables therefore have to be filled before the first lookup, because a later
 * change to them does not reach a cache that is already built.
 */
#include "game/maps/pictures/overworld_tile_mapping.h"

#include "core/json/archive.h"

namespace velmora {

namespace {

// The getters return references, so a miss needs a string that outlives the call.
const std::string NONE;

}  // namespace

const OverworldTileMapping::TerrainCache& OverworldTileMapping::TerrainTileMappingsCache() const {
  if (!_terrainTileMappingsCache) {
    _terrainTileMappingsCache.emplace();
    for (const TerrainMapping& entry : terrainTileMappings)
      (*_terrainTileMappingsCache)[entry.terrainBaseType] = entry.tile;
  }
  return *_terrainTileMappingsCache;
}

const OverworldTileMapping::OverlayCache& OverworldTileMapping::TerrainOverlayTileMappingsCache() const {
  if (!_terrainOverlayTileMappingsCache) {
    _terrainOverlayTileMappingsCache.emplace();
    for (const OverlayMapping& entry : terrainOverlayTileMappings)
      (*_terrainOverlayTileMappingsCache)[{entry.overlayType, entry.overlaySubType}] = entry.tile;
  }
  return *_terrainOverlayTileMappingsCache;
}

const std::string& OverworldTileMapping::GetTerrainTile(OverworldTerrainBaseType baseType) const {
  const TerrainCache& cache = TerrainTileMappingsCache();
  const auto found = cache.find(baseType);
  return found == cache.end() ? NONE : found->second;
}

const std::string& OverworldTileMapping::GetTerrainOverlayTile(OverworldTerrainOverlayType type,
                                                               int32_t subType) const {
  const OverlayCache& cache = TerrainOverlayTileMappingsCache();
  // This writes shared state although the method is const, so overlay lookups on one object must
  // not overlap between threads.
  overlayTileMappingKeyHelper.overlayType = type;
  overlayTileMappingKeyHelper.overlaySubType = subType;
  const auto found = cache.find(overlayTileMappingKeyHelper);
  return found == cache.end() ? NONE : found->second;
}

void OverworldTileMapping::TerrainMapping::Fields(Archive& a) {
  a("terrainBaseType", terrainBaseType);
  a("tile", tile);
}

void OverworldTileMapping::OverlayMapping::Fields(Archive& a) {
  a("overlayType", overlayType);
  a("overlaySubType", overlaySubType);
  a("tile", tile);
}

void OverworldTileMapping::Fields(Archive& a) {
  a("terrainTileMappings", terrainTileMappings);
  a("terrainOverlayTileMappings", terrainOverlayTileMappings);
}

}  // namespace velmora
