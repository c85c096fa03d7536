#pragma once

#include <memory>
#include <string>

#include "engine/view.h"
#include "game/maps/editing/stage_markers.h"

namespace velmora {

class MapEditor;
class OverworldMapTileEditor;

// What a tap on the map does, while this button of the palette is chosen: paint a ground, an overlay, a structure or
// a ship with its painting asset, clear a tile, or place a marker of the stage.
VELMORA_ENUM(MapEditorBrushKind, Terrain = 0, Decoration = 1, Path = 2, Blocking = 3, Structure = 4, Vehicle = 5,
             Erase = 6, Marker = 7);

class MapEditorBrush : public Component {
 public:
  using Kind = MapEditorBrushKind;

  void Bind(Binder& b) override;
  void Select();

  Kind GetKind() const { return kind; }
  // None for a marker.
  const OverworldMapTileEditor* Asset() const { return asset.get(); }
  StageMarkerKind Marker() const { return marker; }
  const std::string& Name() const { return name; }

 protected:
  void OnCreated() override;

 private:
  Weak<MapEditor> editor;
  Kind kind = Kind::Terrain;
  std::string name;
  // For a ground: its name. For an overlay: a picture, or a range of them ("0-3"). For a structure or a ship: its
  // type.
  std::string value;
  std::string overlayType;
  StageMarkerKind marker = StageMarkerKind::Start;
  std::shared_ptr<const OverworldMapTileEditor> asset;
};

}  // namespace velmora
