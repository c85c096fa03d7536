#pragma once

#include <map>

#include "engine/render/sprite_graphics.h"

namespace velmora::engine {

class TileLayer;

// A picture in a cell, with its pivot at the cell's centre.
struct Tile {
  SpriteRef sprite = {};
  Color color = Color::WHITE;
  Vector2 offset = {};
  float rotation = 0;
  // Negative mirrors.
  Vector2 scale{1, 1};
};

// A tile that works out its own look, usually from its neighbours. It is asked again whenever they change.
class ScriptedTile {
 public:
  virtual ~ScriptedTile() = default;
  virtual Tile LookAt(const TileLayer& layer, Vector2Int cell, int slot) const = 0;
};

// Hexagons are flat-topped, and odd columns stand half a cell higher.
VELMORA_ENUM(CellShape, Square, Hexagon);

// A grid of pictures with cell (0, 0) centred on the object, x to the right and y up; `swapAxes` makes cells
// (row, column). A cell has any number of slots. Higher cells are drawn first, and within a row lower slots.
class TileLayer : public Graphic {
 public:
  void Bind(Binder& b) override;

  void SetTile(Vector2Int cell, Ref<ScriptedTile> script, int slot = 0);
  void RemoveTile(Vector2Int cell, int slot = 0);
  void Clear();
  // Null for an empty slot; valid until the layer next changes.
  const Tile* GetTile(Vector2Int cell, int slot = 0) const;
  bool HasTile(Vector2Int cell, int slot = 0) const { return cells.contains({cell, slot}); }
  // Asks the scripted tiles again.
  void RefreshCell(Vector2Int cell);

  Vector2 CellSize() const { return cellSize; }
  Vector2 CellToLocal(Vector2Int cell) const;
  Vector2Int LocalToCell(Vector2 point) const;
  Vector2 CellToWorld(Vector2Int cell) const { return Object().ToWorld(CellToLocal(cell)); }
  Vector2Int WorldToCell(Vector2 point) const { return LocalToCell(Object().FromWorld(point)); }

  void Paint(Painter& painter, const Rect& rect) const override;
  Rect Bounds(const Rect& rect) const override;
  std::vector<float> Strips() const override;

 private:
  struct Entry {
    mutable Tile tile;
    Ref<ScriptedTile> script;
    mutable bool isStale = false;
  };
  struct Placed {
    const Tile* tile;
    Affine transform;
    Rect bounds;
  };
  struct Strip {
    float y;
    std::vector<Placed> tiles;
  };
  using Place = std::pair<Vector2Int, int>;

  void OnChanged(Vector2Int cell);
  const Tile& LookOf(const Place& place, const Entry& entry) const;
  const std::vector<Strip>& Arranged() const;
  Vector2Int Swapped(Vector2Int cell) const { return swapAxes ? Vector2Int{cell.y, cell.x} : cell; }

  CellShape shape = CellShape::Square;
  Vector2 cellSize{1, 1};
  bool swapAxes = false;
  float pixelsPerUnit = PIXELS_PER_UNIT;
  std::map<Place, Entry> cells;
  mutable std::optional<std::vector<Strip>> strips;
  mutable Rect bounds;
};

}  // namespace velmora::engine
