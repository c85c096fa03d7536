/*
 * Builds blank maps and copies existing ones, under the same id or a new one.
 */
#include "game/maps/overworld/overworld_map_data.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"

namespace velmora {

OverworldMapData::OverworldMapData(int32_t mapId, int32_t rows, int32_t cols, OverworldTerrainBaseType defaultTerrain)
    : mapID(mapId), rows(rows), cols(cols) {
  // The tile at a row and column ends up at index row * cols + col.
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t col = 0; col < cols; ++col)
      tiles.push_back(MakeRef<OverworldStaticTileData>(row, col, mapId, defaultTerrain, 1.0f));
  }
}

Ref<OverworldMapData> OverworldMapData::Copy() const {
  // This copies only the references, so the tiles and vehicles are replaced by copies of their own
  // below.
  const auto copy = MakeRef<OverworldMapData>(*this);
  copy->tiles = CopiesOf(tiles);
  copy->vehicles = CopiesOf(vehicles);
  copy->connections.clear();
  if (mapEntrance.IsZero() && mapLinks.size() > 1) copy->mapEntrance = mapLinks[1].fromLocation;
  return copy;
}

Ref<OverworldMapData> OverworldMapData::Copy(int32_t overrideMapId) const {
  const Ref<OverworldMapData> copy = Copy();
  copy->mapID = overrideMapId;
  for (const auto& tile : copy->tiles) tile->location.mapID = overrideMapId;
  for (OverworldMapLinks& link : copy->mapLinks) {
    // `mapID` is still the old id here, as only the copy was renumbered. Links to other maps keep
    // their target.
    if (link.fromLocation.mapID == mapID) link.fromLocation.mapID = overrideMapId;
    if (link.toLocation.mapID == mapID) link.toLocation.mapID = overrideMapId;
  }
  return copy;
}

}  // namespace velmora
