/*
 * Defines which fields of a static tile and its overlays go through the Archive, which overlays
 * block a tile, and when two tiles count as equal.
 */
#include "game/maps/overworld/overworld_static_tile_data.h"

#include "core/json/archive.h"

namespace velmora {

void TileOffset::Fields(Archive& a) {
  a("x", x);
  a("y", y);
}

void OverlayOffset::Fields(Archive& a) {
  a("x", x);
  a("y", y);
  a("z", z);
}

bool OverworldTerrainOverlay::IsBlocking() const {
  using enum OverworldTerrainOverlayType;
  // Connections, decorations and paths leave the tile open.
  return type == Blocking || type == Wall || type == Rock || type == ArenaWall;
}

void OverworldTerrainOverlay::Fields(Archive& a) {
  a("type", type);
  a("subType", subType);
  a("rotation", rotation);
  a("scale", scale);
  a("offset", offset);
  a("mirrorX", mirrorX);
}

bool OverworldStaticTileData::operator==(const OverworldStaticTileData& other) const {
  // The overlays must also be in the same order: the same pictures in another order make the tiles
  // unequal.
  return baseType == other.baseType && location == other.location && manuallyBlocked == other.manuallyBlocked &&
         tileStructure == other.tileStructure && tileName == other.tileName && overlays == other.overlays;
}

void OverworldStaticTileData::Fields(Archive& a) {
  a("baseType", baseType);
  a("overlays", overlays);
  a("location", location);
  a("manuallyBlocked", manuallyBlocked);
  a("tileStructure", tileStructure);
  a("tileStructureScale", tileStructureScale);
  a("tileStructureOffset", tileStructureOffset);
  a("shouldDisableTileStructureNotification", shouldDisableTileStructureNotification);
  a("tileStructureNotificationOffset", tileStructureNotificationOffset);
  a("tileName", tileName);
}

}  // namespace velmora
