/*
 * Keeps tiles in a sparse grid with numbered slots per cell, converts between cells and local
 * points, and paints the tiles in strips from the highest y down. A change only marks the looks
 * around it as stale and drops `strips`. The next reader asks the scripts again through LookOf,
 * and Arranged rebuilds the sorted strips together with `bounds`, which painting and the size
 * queries share.
 */
#include "engine/tiles/tile_layer.h"

#include "core/collections/sort.h"
#include "core/math/mathf.h"
#include "engine/render/painter.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

// Hexagon columns interlock, so they stand closer than a cell's width.
constexpr float HEX_COLUMN_PITCH = 0.75f;

}  // namespace

void TileLayer::Bind(Binder& b) {
  Graphic::Bind(b);
  b("shape", shape);
  b("cellSize", cellSize);
  b("swapAxes", swapAxes);
  b("pixelsPerUnit", pixelsPerUnit);
}

void TileLayer::SetTile(Vector2Int cell, Ref<ScriptedTile> script, int slot) {
  // The entry is replaced whole; OnChanged then marks it stale, since the cell itself is among the
  // nine refreshed.
  cells[{cell, slot}] = {{}, std::move(script)};
  OnChanged(cell);
}

void TileLayer::RemoveTile(Vector2Int cell, int slot) {
  if (cells.erase({cell, slot}) > 0) OnChanged(cell);
}

void TileLayer::Clear() {
  cells.clear();
  strips.reset();
}

void TileLayer::OnChanged(Vector2Int cell) {
  // A script is given the layer when it chooses a look, so neighbours may look different after a
  // change. Only the eight cells around are covered; a look that depends on cells further off must
  // be refreshed separately.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) RefreshCell(cell + Vector2Int{x, y});
  }
}

void TileLayer::RefreshCell(Vector2Int cell) {
  strips.reset();
  // Keys are ordered by cell and then slot, so starting from the lowest possible slot finds all of
  // a cell's entries in a row.
  auto entry = cells.lower_bound({cell, std::numeric_limits<int>::min()});
  for (; entry != cells.end() && entry->first.first == cell; ++entry) entry->second.isStale = true;
}

const Tile& TileLayer::LookOf(const Place& place, const Entry& entry) const {
  // The mark is cleared before the script runs. Scripts that read their own or each other's cells
  // through GetTile then get the look held so far instead of calling each other without end.
  if (std::exchange(entry.isStale, false) && entry.script)
    entry.tile = entry.script->LookAt(*this, place.first, place.second);
  return entry.tile;
}

const Tile* TileLayer::GetTile(Vector2Int cell, int slot) const {
  const auto found = cells.find({cell, slot});
  return found == cells.end() ? nullptr : &LookOf(found->first, found->second);
}

Vector2 TileLayer::CellToLocal(Vector2Int cell) const {
  const auto [column, row] = Swapped(cell);
  const Vector2 steps{static_cast<float>(column), static_cast<float>(row)};
  if (shape == CellShape::Square) return steps * cellSize;
  // Odd columns stand half a cell higher: with cells of 4 by 4, column 1, row 2 has its centre at
  // (3, 10). Testing for != 0 also catches negative odd columns, whose remainder is -1.
  return Vector2{steps.x * HEX_COLUMN_PITCH, steps.y + (column % 2 != 0 ? 0.5f : 0)} * cellSize;
}

Vector2Int TileLayer::LocalToCell(Vector2 point) const {
  const Vector2 steps{point.x / cellSize.x, point.y / cellSize.y};
  if (shape == CellShape::Square) return Swapped({FloorToInt(steps.x + 0.5f), FloorToInt(steps.y + 0.5f)});
  // Centres of odd columns lie at row + 0.5, so rounding down finds the nearest; in even columns
  // they lie at whole rows, hence the added half.
  const auto nearestIn = [&](int column) {
    return Swapped({column, FloorToInt(steps.y + (column % 2 != 0 ? 0 : 0.5f))});
  };
  // Measured as if the hexagons were regular, where the nearest centre is the cell's.
  const auto distanceTo = [&](Vector2Int cell) {
    const Vector2 way = CellToLocal(cell) - point;
    return Vector2{way.x / cellSize.x, way.y / cellSize.y * std::numbers::sqrt3_v<float> / 2}.SqrMagnitude();
  };
  // The point lies between the centres of two neighbouring columns, so the nearest cell of each is
  // enough to compare.
  const int left = FloorToInt(steps.x / HEX_COLUMN_PITCH);
  return std::ranges::min({nearestIn(left), nearestIn(left + 1)}, {}, distanceTo);
}

const std::vector<TileLayer::Strip>& TileLayer::Arranged() const {
  if (strips) return *strips;
  std::vector<std::pair<Place, const Tile*>> tiles;
  for (const auto& [place, entry] : cells) {
    if (const Tile& tile = LookOf(place, entry); tile.sprite) tiles.emplace_back(place, &tile);
  }
  // Higher places come first, so that lower ones cover them; at equal height, higher slots cover
  // lower ones.
  SortBy(tiles, [this](const auto& entry) { return std::pair(-CellToLocal(entry.first.first).y, entry.first.second); });
  strips.emplace();
  bounds = {};
  for (const auto& [place, tile] : tiles) {
    const Vector2 center = CellToLocal(place.first);
    const Affine transform = Affine::From(center + tile->offset, tile->rotation, tile->scale);
    const Rect covered = transform.Bounds(tile->sprite->Bounds(1 / pixelsPerUnit));
    // The first tile sets the bounds, since extending the empty rectangle would draw in the
    // origin.
    bounds = strips->empty() ? covered : bounds.Including(covered.min).Including(covered.max);
    // Strips go by the cell's centre, not the tile's offset, so a shifted tile keeps its place in
    // the order.
    if (strips->empty() || strips->back().y != center.y) strips->push_back({center.y, {}});
    strips->back().tiles.push_back({tile, transform, covered});
  }
  return *strips;
}

// Arranged has to run before `bounds` is read, because it fills it in.
Rect TileLayer::Bounds(const Rect&) const { return Arranged().empty() ? Rect{} : bounds; }

std::vector<float> TileLayer::Strips() const {
  std::vector<float> heights;
  for (const auto& strip : Arranged()) heights.push_back(strip.y);
  return heights;
}

void TileLayer::Paint(Painter& painter, const Rect&) const {
  const Rect visible = painter.VisibleArea();
  for (int index = 0; const auto& strip : Arranged()) {
    // A negative strip number paints all; others count in the order that Strips returns. The index
    // is compared first so that it advances for every strip.
    if (painter.Strip() != index++ && painter.Strip() >= 0) continue;
    for (const auto& [tile, transform, covered] : strip.tiles) {
      if (!covered.Overlaps(visible)) continue;
      painter.SetLocalTransform(transform);
      painter.Draw(*tile->sprite, tile->sprite->Bounds(1 / pixelsPerUnit), color * tile->color);
    }
  }
}

}  // namespace velmora::engine
