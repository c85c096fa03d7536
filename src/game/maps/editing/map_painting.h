#pragma once

#include <cstdint>

#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_terrain.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

struct MapSource;
struct OverworldStaticTileData;

// What the map editor paints on a tile of its map: a ground, an overlay of a kind, a structure or a ship. Each says
// what it changes in the tile's data, and the map draws the tile from that as the game will.
class OverworldMapTileEditor {
 public:
  virtual ~OverworldMapTileEditor() = default;
  // False when it changes nothing.
  virtual bool Paint(MapSource& source, OverworldStaticTileData& tile) const = 0;
};

class OverworldMapTileTerrainEditor : public OverworldMapTileEditor {
 public:
  explicit OverworldMapTileTerrainEditor(OverworldTerrainBaseType baseType) : baseType(baseType) {}
  // A ground of None warns "Terrain type shouldn't be none" and paints nothing.
  bool Paint(MapSource& source, OverworldStaticTileData& tile) const override;

  const OverworldTerrainBaseType baseType;
};

// Lays one of the pictures of a kind of overlay, in place of whatever the tile had in the same layer: flowers give way
// to a road, a tree to a rock.
class OverworldMapTileOverlayEditor : public OverworldMapTileEditor {
 public:
  OverworldMapTileOverlayEditor(OverworldTerrainOverlayType overlayType, int32_t firstPicture, int32_t lastPicture);
  bool Paint(MapSource& source, OverworldStaticTileData& tile) const override;
  // The picture of the range that the tile shows: the first draw of the generator of its cell, the same one every
  // time and the same that the map file's range gives it.
  int32_t PictureFor(const OverworldStaticTileData& tile) const;

  const OverworldTerrainOverlayType overlayType;
  const int32_t firstPicture;
  const int32_t lastPicture;
};

// The kinds that close a tile: trees, houses, walls, rocks.
class OverworldMapTileBlockingEditor : public OverworldMapTileOverlayEditor {
 public:
  using OverworldMapTileOverlayEditor::OverworldMapTileOverlayEditor;
};

// Roads, bridges and paving, which join their neighbours on the map by themselves.
class OverworldMapTilePathEditor : public OverworldMapTileOverlayEditor {
 public:
  explicit OverworldMapTilePathEditor(int32_t picture)
      : OverworldMapTileOverlayEditor(OverworldTerrainOverlayType::Path, picture, picture) {}
};

class OverworldMapTileStructureEditor : public OverworldMapTileEditor {
 public:
  explicit OverworldMapTileStructureEditor(OverworldObject type) : type(type) {}
  // Empty takes the structure away.
  bool Paint(MapSource& source, OverworldStaticTileData& tile) const override;

  const OverworldObject type;
};

class OverworldMapTileVehicleEditor : public OverworldMapTileEditor {
 public:
  explicit OverworldMapTileVehicleEditor(OverworldVehicleType type) : type(type) {}
  // A second one on the same tile takes the first away. None warns "Vehicle type shouldn't be none".
  bool Paint(MapSource& source, OverworldStaticTileData& tile) const override;

  const OverworldVehicleType type;
};

// Leaves a tile its ground alone: no overlay, structure, ship or block.
class OverworldMapTileEraser : public OverworldMapTileEditor {
 public:
  bool Paint(MapSource& source, OverworldStaticTileData& tile) const override;
};

}  // namespace velmora
