#pragma once

#include <cstdint>
#include <vector>

#include "core/text/enum.h"
#include "game/maps/overworld/overworld_terrain.h"

namespace velmora {

class Archive;

// Where on a generated map an overlay rule applies.
VELMORA_ENUM(RandomOverlayTypes, Initial = 0, Entrance = 1, Room = 2, Corridor = 3, Overlay = 4, Frame = 5, Area = 6);

struct RandomOverlayDataSubTypes {
  OverworldTerrainOverlayType type = OverworldTerrainOverlayType::Connection;
  int32_t subType = 0;
  int32_t weight = 0;

  void Fields(Archive& a);
};

// A rule for dressing a generated map.
struct RandomOverlayData {
  RandomOverlayTypes type = RandomOverlayTypes::Initial;
  OverworldTerrainBaseType terrainBaseType = OverworldTerrainBaseType::None;
  std::vector<RandomOverlayDataSubTypes> overlayOptions;
  // The chance that a tile gets no overlay.
  float noneChance = 0;
  // Only dress tiles that are surrounded by their own ground.
  bool checkSurroundings = false;
  // The first and last ring of a Frame rule, counted from the map's edge.
  int32_t frameStart = 0;
  int32_t frameEnd = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
