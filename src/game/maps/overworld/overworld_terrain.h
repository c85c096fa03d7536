/*
 * Lists the grounds and overlay kinds of overworld tiles, and tells which grounds are water.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

// The text of a map's connections holds these numbers, so a ground must keep its own.
VELMORA_ENUM(OverworldTerrainBaseType, None = 0, Grass = 1, Water = 2, Sand = 3, Haunted = 4, Desert = 5,
             DesertBottom = 6, DesertTop = 7, Barbarians = 8, Goblins = 9, OasisGrass = 10, TaintedGrove = 11,
             TaintedGroveBottom = 12, TaintedGrass = 13, Temple = 14, WaterCanal = 15, TempleGrass = 16,
             PsychedelicRealm = 17, Snow = 18, IronCity = 19, Sewers = 20, Diabolic = 21, DiabolicWater = 22,
             HolyWater = 23, SewersWater = 24);

VELMORA_ENUM(OverworldTerrainOverlayType, Connection = 0, Decorations = 1, Blocking = 2, Wall = 3, Path = 4, Rock = 5,
             ArenaWall = 6);

// The layers in which a tile's pictures are drawn.
VELMORA_ENUM(OverworldTerrainGroups, Terrain = 0, Connection = 1, Decorations = 2, Blocking = 3);

// Ships travel on these grounds, and walkers are kept off them unless a path overlay crosses, so a
// new kind of water belongs in this list.
constexpr bool IsWater(OverworldTerrainBaseType ground) {
  using enum OverworldTerrainBaseType;
  return ground == Water || ground == WaterCanal || ground == DiabolicWater || ground == HolyWater ||
         ground == SewersWater;
}

}  // namespace velmora
