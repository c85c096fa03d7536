/*
 * Implements the brushes of a map editor, each changing one tile or, for vehicles, the map's
 * vehicle list. Paint returns whether anything changed, so a stroke that repeats what is already
 * there can be told from a real edit. Borders, the overlays of type Connection, are off limits to
 * the brushes: they can't be painted, replaced or erased here.
 */
#include "game/maps/editing/map_painting.h"

#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "game/maps/editing/map_source.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

namespace {

// Overlays that are drawn in the same layer stand in each other's place.
bool SharesLayer(const OverworldTerrainOverlay& overlay, OverworldTerrainOverlayType type) {
  // Built only to ask IsBlocking about the type, with the other fields at their defaults.
  const OverworldTerrainOverlay painted{.type = type};
  if (overlay.type == OverworldTerrainOverlayType::Connection) return false;
  return overlay.IsBlocking() == painted.IsBlocking();
}

}  // namespace

bool OverworldMapTileTerrainEditor::Paint(MapSource& /*source*/, OverworldStaticTileData& tile) const {
  if (baseType == OverworldTerrainBaseType::None) {
    VortisanLogger::LogWarning("Terrain type shouldn't be none");
    return false;
  }
  if (tile.baseType == baseType) return false;
  tile.baseType = baseType;
  return true;
}

OverworldMapTileOverlayEditor::OverworldMapTileOverlayEditor(OverworldTerrainOverlayType overlayType,
                                                             int32_t firstPicture, int32_t lastPicture)
    : overlayType(overlayType), firstPicture(firstPicture), lastPicture(lastPicture) {
  // Both ends belong to the range, so 4 to 4 is one fixed picture, while 5 to 4 is rejected.
  if (firstPicture < 0 || lastPicture < firstPicture) throw std::invalid_argument("the pictures run backwards");
  if (overlayType == OverworldTerrainOverlayType::Connection)
    throw std::invalid_argument("borders are the map's own work");
}

int32_t OverworldMapTileOverlayEditor::PictureFor(const OverworldStaticTileData& tile) const {
  if (firstPicture == lastPicture) return firstPicture;
  // The generator is made from the tile's position, so painting the same tile again picks the same
  // picture and counts as no change. The added 1 lets lastPicture itself be drawn: 3 to 5 asks for
  // Next(3, 6).
  return GetRandomGenerator(tile.location.col, tile.location.row).Next(firstPicture, lastPicture + 1);
}

bool OverworldMapTileOverlayEditor::Paint(MapSource& /*source*/, OverworldStaticTileData& tile) const {
  const OverworldTerrainOverlay painted{.type = overlayType, .subType = PictureFor(tile)};
  const auto same = [&](const OverworldTerrainOverlay& overlay) {
    return overlay.type == painted.type && overlay.subType == painted.subType;
  };
  // Tested before the erase, so an overlay that is already present leaves the tile as it was.
  if (Exists(tile.overlays, same)) return false;
  // Clears just the layer being painted: a blocking overlay replaces blocking ones and leaves the
  // others, and the reverse.
  std::erase_if(tile.overlays,
                [&](const OverworldTerrainOverlay& overlay) { return SharesLayer(overlay, overlayType); });
  tile.overlays.push_back(painted);
  return true;
}

bool OverworldMapTileStructureEditor::Paint(MapSource& /*source*/, OverworldStaticTileData& tile) const {
  // Empty isn't refused, so a brush of that type takes the structure away.
  if (tile.tileStructure == type) return false;
  tile.tileStructure = type;
  return true;
}

bool OverworldMapTileVehicleEditor::Paint(MapSource& source, OverworldStaticTileData& tile) const {
  if (type == OverworldVehicleType::None) {
    VortisanLogger::LogWarning("Vehicle type shouldn't be none");
    return false;
  }
  auto& vehicles = source.map->vehicles;
  const auto here = [&](const Ref<OverworldVehicleData>& vehicle) { return vehicle->spawnLocation == tile.location; };
  // Works as a toggle. If a vehicle of any type starts on this tile, it is removed and nothing is
  // added; a second stroke then places the brush's own type.
  if (std::erase_if(vehicles, here) == 0) vehicles.push_back(MakeRef<OverworldVehicleData>(type, tile.location));
  return true;
}

bool OverworldMapTileEraser::Paint(MapSource& source, OverworldStaticTileData& tile) const {
  // The ground type and the borders stay. Each step below uses |=, which doesn't short-circuit, so
  // all of them run even after one has reported a change.
  bool changed = std::erase_if(tile.overlays, [](const OverworldTerrainOverlay& overlay) {
                   return overlay.type != OverworldTerrainOverlayType::Connection;
                 }) > 0;
  // The exchange clears the field and hands back its old value, which shows whether there was
  // anything to erase.
  changed |= std::exchange(tile.tileStructure, OverworldObject::Empty) != OverworldObject::Empty;
  changed |= std::exchange(tile.manuallyBlocked, false);
  changed |= std::erase_if(source.map->vehicles, [&](const Ref<OverworldVehicleData>& vehicle) {
               return vehicle->spawnLocation == tile.location;
             }) > 0;
  return changed;
}

}  // namespace velmora
