#pragma once

#include <cstdint>
#include <string>

#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

class OverworldMap;
class OverworldTile;
struct PlayerReward;

// Which picture of content/art/explore draws each part of a tile. Every picture takes the palette of the ground it
// stands on, so one tree is an oak on grass and a fir on snow.
namespace ExploreTileArt {

// A stable choice among `count` pictures for a place, so that a map looks the same each time it is shown.
int32_t Vary(const OverworldLocation& location, int32_t count);
// The palette of a ground: its own name, or none for the plain grass.
std::string PaletteOf(OverworldTerrainBaseType ground);
// The ground itself, varied from tile to tile so that neighbours differ and a map looks the same each time.
std::string GroundSprite(OverworldTerrainBaseType ground, const OverworldLocation& location);
// A picture with the turn that joins it to its neighbours, in degrees counter-clockwise.
struct Placed {
  std::string sprite;
  float rotation = 0;
};

// The catalogue's picture of an overlay as it stands on its tile: the ground's kind of tree, a road that joins its
// neighbours (with the turn that does it), a wall's arms towards its neighbours, all in the ground's palette. Empty
// for an overlay that has no picture.
Placed DressOverlay(const std::string& sprite, const OverworldMap& map, const OverworldTile& tile,
                    const OverworldTerrainOverlay& overlay);
std::string StructureSprite(const OverworldTile& tile);
// A structure at a level, as it stands on that ground; the default ground is the plain grass.
std::string StructureSpriteFor(OverworldObject structure, int32_t level,
                               OverworldTerrainBaseType ground = OverworldTerrainBaseType::Grass);
// What lies on the tile to be taken: a chest, gold, diamonds, or the picture of the one thing there. Empty when
// nothing does.
std::string TreasureSprite(const OverworldTile& tile);
// Whether the treasure is one drawn for the map (a chest or a pile) rather than the picture of a reward.
bool IsPile(const std::string& treasure);
// Small piles and experience lie lower on their tile, on the map and on a battle's board.
bool ShouldLowerRewardPosition(const PlayerReward& reward);

}  // namespace ExploreTileArt

}  // namespace velmora
