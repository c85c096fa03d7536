/*
 * Adds the border pictures that a tile shows where a ground of a higher layer lies beside it.
 * SetSingleTileConnections goes through the layers above the tile's own; for each, NeighboursWith
 * finds which neighbours have that ground, Corners and Sides turn the answer into pieces, and
 * AddBorder puts these among the tile's overlays. That path only adds, so a second run over the
 * same tile would double its borders. RefreshConnectionsForTiles therefore erases the old ones
 * before it takes the same path.
 */
#include "game/maps/overworld/overworld_map_connections_overlay.h"

#include "core/collections/list_functions.h"
#include "core/text/string_functions.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {
namespace OverworldMapConnectionsOverlay {

namespace {

using Ground = OverworldTerrainBaseType;

// The grounds that have border pictures, in the order of those pictures. The later ones were painted after the
// first fourteen and follow them, so that the sub-types of maps saved before keep their pictures.
constexpr std::array GROUNDS_WITH_CONNECTIONS = {
    Ground::Grass,         Ground::Sand,      Ground::Water,       Ground::Desert,
    Ground::DesertBottom,  Ground::DesertTop, Ground::OasisGrass,  Ground::TaintedGrove,
    Ground::TaintedGrass,  Ground::Temple,    Ground::WaterCanal,  Ground::IronCity,
    Ground::Sewers,        Ground::Diabolic,  Ground::Haunted,     Ground::Barbarians,
    Ground::Goblins,       Ground::Snow,      Ground::TempleGrass, Ground::PsychedelicRealm,
    Ground::DiabolicWater, Ground::HolyWater, Ground::SewersWater, Ground::TaintedGroveBottom};
// One picture for each of the ConnectionTypes. Sand is at index 1, so its pictures are 5 to 9, and
// 9 is its corner.
constexpr int32_t PICTURES_PER_GROUND = 5;

// A canal draws its own banks, whatever lies beside it.
bool IsInvertedBaseType(Ground ground) { return ground == Ground::WaterCanal; }

// Which of a tile's eight neighbours have one ground.
struct Neighbours {
  bool up, down, left, right, upLeft, upRight, downLeft, downRight;
};

struct Piece {
  ConnectionTypes kind;
  int32_t rotation;
};

Neighbours NeighboursWith(Ground ground, const OverworldMap& map, int32_t row, int32_t col) {
  // Contains must come first, since TileAt throws outside the map. A place beyond the edge counts
  // as not having the ground, so no border is drawn towards it.
  const auto has = [&](int32_t down, int32_t right) {
    return map.Contains(row + down, col + right) &&
           map.TileAt(row + down, col + right)->StaticData()->baseType == ground;
  };
  return {has(-1, 0), has(1, 0), has(0, -1), has(0, 1), has(-1, -1), has(-1, 1), has(1, -1), has(1, 1)};
}

std::vector<Piece> Corners(const Neighbours& n) {
  std::vector<Piece> corners;
  // A corner is for a ground that touches the tile by the diagonal alone; when a side next to it
  // has the ground too, Sides deals with it. The rotation is 0 at the upper right and grows by 90
  // through upper left, lower left and lower right.
  if (n.upLeft && !n.up && !n.left) corners.push_back({ConnectionTypes::Corner, 90});
  if (n.upRight && !n.up && !n.right) corners.push_back({ConnectionTypes::Corner, 0});
  if (n.downLeft && !n.down && !n.left) corners.push_back({ConnectionTypes::Corner, 180});
  if (n.downRight && !n.down && !n.right) corners.push_back({ConnectionTypes::Corner, 270});
  return corners;
}

std::vector<Piece> Sides(const Neighbours& n) {
  using enum ConnectionTypes;
  // The flags add up to the number of sides, 0 to 4, and each count has its own shape.
  switch (n.up + n.down + n.left + n.right) {
    case 1:
      return {{Line, n.left ? 90 : n.down ? 180 : n.right ? 270 : 0}};
    case 2:
      // Opposite sides do not meet, so they take two single lines; TwoLines is for two sides that
      // share a corner.
      if (n.up && n.down) return {{Line, 180}, {Line, 0}};
      if (n.left && n.right) return {{Line, 90}, {Line, 270}};
      // One vertical and one horizontal side are left here. Down with left gives 90 and down with
      // right 180; without down it must be up, with left at 0 or right at 270.
      if (n.down) return {{TwoLines, n.left ? 90 : 180}};
      return {{TwoLines, n.left ? 0 : 270}};
    case 3:
      // With three sides the missing one decides the rotation: no left gives 0, no right 180.
      return {{ThreeLines, !n.down ? 90 : !n.left ? 0 : !n.up ? 270 : 180}};
    case 4:
      return {{FourLines, 0}};
    default:
      return {};
  }
}

// Puts the border with one ground beneath the overlays that the tile has.
void AddBorder(OverworldStaticTileData& tile, Ground ground, const Neighbours& neighbours) {
  // On a canal tile the neighbours still come from the higher ground, but the pictures are the
  // canal's own. A ground that has no pictures adds nothing.
  const auto pictures =
      std::ranges::find(GROUNDS_WITH_CONNECTIONS, IsInvertedBaseType(tile.baseType) ? tile.baseType : ground);
  if (pictures == GROUNDS_WITH_CONNECTIONS.end()) return;
  const auto firstPicture = static_cast<int32_t>(pictures - GROUNDS_WITH_CONNECTIONS.begin()) * PICTURES_PER_GROUND;

  std::vector<Piece> pieces = Corners(neighbours);
  AddRange(pieces, Sides(neighbours));
  // The pieces go in front of the existing overlays and keep their own order. An insertion may
  // move the list's storage, so the position is taken afresh from what `insert` returns.
  auto place = tile.overlays.begin();
  for (const auto [kind, rotation] : pieces) {
    const OverworldTerrainOverlay overlay{.type = OverworldTerrainOverlayType::Connection,
                                          .subType = firstPicture + static_cast<int32_t>(kind),
                                          .rotation = rotation,
                                          .offset = {}};
    place = tile.overlays.insert(place, overlay) + 1;
  }
}

}  // namespace

std::span<const OverworldTerrainBaseType> GroundsWithConnections() { return GROUNDS_WITH_CONNECTIONS; }

Layers ParseLayers(std::string_view connections) {
  Layers layers;
  for (const std::string& piece : Split(connections, ',')) {
    // The number is not checked against the known grounds; one without pictures still takes up its
    // place in the order.
    if (const auto number = ParseInt(piece)) layers.push_back(static_cast<Ground>(*number));
  }
  return layers;
}

std::string ToConnections(const Layers& baseTypes) {
  return Join(",", Select(baseTypes, [](Ground ground) { return std::to_string(static_cast<int32_t>(ground)); }));
}

void SetTileConnections(OverworldMap& map, const Layers& baseTypes) {
  for (int32_t row = 0; row < map.Rows(); ++row) {
    for (int32_t col = 0; col < map.Cols(); ++col) SetSingleTileConnections(map, baseTypes, row, col);
  }
}

// With the layers Water, Sand, Grass, a Water tile whose only other neighbour is Grass on its
// right gets one Line turned by 270, while that Grass tile gets nothing from the Water.
void SetSingleTileConnections(OverworldMap& map, const Layers& baseTypes, int32_t row, int32_t col) {
  OverworldStaticTileData& tile = *map.TileAt(row, col)->StaticData();
  // A ground that is not listed counts as the lowest.
  const int32_t ownLayer = std::max(0, FindIndex(baseTypes, [&](Ground ground) { return ground == tile.baseType; }));
  // The highest layer goes first because each call inserts at the front: the lower layers then end
  // up beneath the higher ones. The lowest layer is never reached, so it draws no border on
  // others.
  for (int32_t layer = Count(baseTypes) - 1; layer > ownLayer; --layer)
    AddBorder(tile, baseTypes[layer], NeighboursWith(baseTypes[layer], map, row, col));
}

void RefreshConnectionsForTiles(OverworldMap& mapToRefresh, const std::vector<Ref<OverworldTile>>& tilesToRefresh,
                                const Layers& terrainBaseTypes) {
  for (const Ref<OverworldTile>& tile : tilesToRefresh) {
    // The static data may be shared with the map's definition, so the changes go into a copy. It
    // has to be on the tile before the next call, which fetches the tile's data through the map.
    // Tiles outside the list keep their borders, even if a neighbour's ground has changed.
    const auto own = MakeRef<OverworldStaticTileData>(*tile->StaticData());
    std::erase_if(own->overlays,
                  [](const auto& overlay) { return overlay.type == OverworldTerrainOverlayType::Connection; });
    tile->SetStaticData(own);
    SetSingleTileConnections(mapToRefresh, terrainBaseTypes, tile->GridLocation().row, tile->GridLocation().col);
  }
  for (const Ref<OverworldTile>& tile : tilesToRefresh) tile->RefreshStaticData();
}

}  // namespace OverworldMapConnectionsOverlay

}  // namespace velmora
