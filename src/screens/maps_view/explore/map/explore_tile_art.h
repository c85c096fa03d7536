#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

class OverworldMap;
class OverworldTile;

// Which picture of content/art/explore draws each part of a tile. Every picture takes the palette of the ground it
// stands on, so one tree is an oak on grass and a fir on snow.
namespace ExploreTileArt {

// The palette of a ground: its own name, or none for the plain grass.
std::string PaletteOf(OverworldTerrainBaseType ground);
// The ground itself, varied from tile to tile.
std::string GroundSprite(OverworldTerrainBaseType ground, const OverworldLocation& location);
// Grounds are stacked in the map's order of layers; a higher one draws its border over its lower neighbours.
int32_t GroundLayer(const OverworldMap& map, OverworldTerrainBaseType ground);

// A picture with the turn that joins it to its neighbours, in degrees counter-clockwise.
struct Placed {
  std::string sprite;
  float rotation = 0;
  bool mirrorX = false;
};

// Most overlays are one picture; a wall is one arm for each neighbour that is wall too, and its post. Empty for an
// overlay that has no picture.
std::vector<Placed> OverlaySprites(const OverworldMap& map, const OverworldTile& tile,
                                   const OverworldTerrainOverlay& overlay);
std::string StructureSprite(const OverworldTile& tile);
// The border piece for the sides of a tile that a higher ground touches (bits from the top round to the left: 1 top,
// 2 right, 4 bottom, 8 left) and its turn; none for two opposite sides, which take a line each.
struct EdgeLook {
  const char* sprite;
  float rotation;
};
std::optional<EdgeLook> EdgePiece(unsigned sides);
// A structure at a level, as it stands on that ground; the default ground is the plain grass.
std::string StructureSpriteFor(OverworldObject structure, int32_t level,
                               OverworldTerrainBaseType ground = OverworldTerrainBaseType::Grass);
// What lies on the tile to be taken: a chest, gold, diamonds, or the picture of the one thing there. Empty when
// nothing does.
std::string TreasureSprite(const OverworldTile& tile);
// Whether the treasure is one drawn for the map (a chest or a pile) rather than the picture of a reward.
bool IsPile(const std::string& treasure);
std::string CloudSprite(const OverworldLocation& location);

}  // namespace ExploreTileArt

}  // namespace velmora
