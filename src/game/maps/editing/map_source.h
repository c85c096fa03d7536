#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_terrain.h"

namespace velmora {

struct OverworldMapData;

// A map file as the map editor keeps it: the statements that the tiles do not say, and the map itself. It writes the
// file in the language of docs/maps.md again, using the legend's symbols wherever one says exactly what a tile
// holds, and symbols of the map's own for the rest.
struct MapSource {
  // A map needs a tile or two to be walked on.
  static constexpr int32_t MIN_SIDE = 3;
  static constexpr int32_t MAX_SIDE = 64;

  // The comment lines at the top of the file, kept as they were.
  std::vector<std::string> comments;
  OverworldTerrainBaseType ground = OverworldTerrainBaseType::Grass;
  OverworldTerrainBaseType water = OverworldTerrainBaseType::Water;
  // Empty: the legend's order.
  std::vector<OverworldTerrainBaseType> layers;
  // Its tiles as drawn; the borders between grounds (Connection overlays) are worked out again on reading.
  Ref<OverworldMapData> map;
  bool hasEntrance = false;

  // A map of one ground, with no name yet. Throws std::invalid_argument for a side out of bounds.
  static MapSource Empty(int32_t mapId, int32_t rows, int32_t cols);
  // Throws ContentError as the game does for a map it refuses.
  static MapSource Read(int32_t mapId, std::string_view legend, std::string_view text);
  std::string Write(std::string_view legend) const;
};

}  // namespace velmora
