#include "game/maps/pictures/overworld_tile_mapping.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

namespace {

template <typename Mapping, typename Predicate>
std::string LastTile(const std::vector<Mapping>& mappings, Predicate matches) {
  const auto found = std::find_if(mappings.rbegin(), mappings.rend(), matches);
  return found == mappings.rend() ? std::string() : found->tile;
}

}  // namespace

std::string OverworldTileMapping::GetTerrainTile(OverworldTerrainBaseType baseType) const {
  return LastTile(terrainTileMappings, [&](const TerrainMapping& entry) { return entry.terrainBaseType == baseType; });
}

std::string OverworldTileMapping::GetTerrainOverlayTile(OverworldTerrainOverlayType type, int32_t subType) const {
  return LastTile(terrainOverlayTileMappings, [&](const OverlayMapping& entry) {
    return entry.overlayType == type && entry.overlaySubType == subType;
  });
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
