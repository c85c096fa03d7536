#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/arena/arena_types.h"
#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

class Archive;

// The pictures of one structure, by visual level.
struct StructureSprites {
  OverworldObject structureType{};
  std::vector<std::string> sprites;

  void Fields(Archive& a);
};

struct OverworldTilesSprites {
  std::vector<StructureSprites> structures;

  // Empty for a structure that has no picture.
  std::vector<std::string> SpritesOf(OverworldObject structureType) const;

  void Fields(Archive& a);
};

// A part of a tile, in tiles.
struct WalkableRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const WalkableRect&) const = default;
  void Fields(Archive& a);
};

// Drawn in place of the usual picture for one overlay at one rotation.
struct OverlaySpecialSprite {
  OverworldTerrainOverlayType type{};
  int32_t subType = 0;
  int32_t originalRotation = 0;
  std::string sprite;
  int32_t newRotation = 0;
  bool mirrorX = false;
  bool mirrorY = false;
  WalkableRect walkableRect;

  void Fields(Archive& a);
};

// The pictures of the overlays, by sub-type.
struct TileOverlaySprites {
  std::vector<std::string> decorations;
  std::vector<std::string> blocking;
  std::vector<std::string> walls;
  std::vector<std::string> arenaWalls;
  std::vector<std::string> paths;
  std::vector<std::string> connections;
  std::vector<std::string> rocks;
  std::vector<OverlaySpecialSprite> specialOverlays;

  const std::vector<std::string>& SpritesOf(OverworldTerrainOverlayType type) const;
  // Null when the overlay is drawn as usual.
  const OverlaySpecialSprite* SpecialFor(const OverworldTerrainOverlay& overlay) const;

  void Fields(Archive& a);
};

// A structure drawn with a glow around it, for the screens that show it found; its pictures by level.
struct OutlinedStructure {
  std::vector<std::string> spritesByLevel;
  OverworldObject type{};
  ArenaTypes arenaType{};

  void Fields(Archive& a);
};

struct AnimatedStructureData {
  OverworldObject structureType{};
  std::string animatorController;

  void Fields(Archive& a);
};

}  // namespace velmora
