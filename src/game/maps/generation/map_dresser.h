#pragma once

#include <functional>

#include "game/maps/generation/map_layout.h"

namespace velmora {

class OverworldMap;
class OverworldTile;
struct RandomAreaSpecialLevelStructure;

// Paints the grounds and overlays of a map that is being generated, by its area's rules. The steps are listed in the
// order in which they are meant to run. Cells of a layout that lie off the map are passed over.
class MapDresser {
 public:
  struct Brush {
    bool shouldCleanTile = true;
    bool shouldUpdateBase = true;
  };

  MapDresser(OverworldMap& map, const RandomAreaData& area) : map(map), area(area) {}

  // Each Area rule is painted over the rooms of a layout of its own.
  void SetupMapInitialOverlay(const std::function<MapLayout()>& drawPatches);
  void SetTilesValuesForRooms(const std::vector<Room>& rooms);
  void SprinkleOverlayObjects();
  void SetTilesValuesForCorridors(const std::vector<Corridor>& corridors);
  // Fits rocks and decorations to the desert's cliffs.
  void MapTerrainTweaks();
  void SetupConnections();

  // By the area's first rule of that type.
  void SetupTileOverlay(OverworldTile& tile, RandomOverlayTypes type, Brush brush);
  void SetupTileOverlay(OverworldTile& tile, const RandomOverlayData& rule, Brush brush);

  static bool IsUnderCliffTop(const OverworldMap& map, const OverworldTile& tile);
  static bool IsOverCliffBottom(const OverworldMap& map, const OverworldTile& tile);

 private:
  const RandomOverlayData* FirstRule(RandomOverlayTypes type) const;
  std::vector<const RandomOverlayData*> Rules(RandomOverlayTypes type) const;
  std::vector<Ref<OverworldTile>> TilesOf(const std::vector<Room>& rooms, int32_t mapWall) const;
  bool IsSurroundedBy(const OverworldTile& tile, OverworldTerrainBaseType ground,
                      OverworldTerrainBaseType otherGround) const;
  std::vector<OverworldTerrainBaseType> GroundLayers() const;

  OverworldMap& map;
  const RandomAreaData& area;
};

}  // namespace velmora
