#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/int_range.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// Rooms and corridors lie in an inner grid that leaves out the map's wall. There x counts rows and grows to the East,
// and y counts columns and grows to the North.
struct LayoutGrid {
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t mapWall = 0;

  int32_t InnerWidth() const { return columns - 2 * mapWall; }
  int32_t InnerHeight() const { return rows - 2 * mapWall; }
};

struct Corridor;

struct Room {
  int32_t xPos = 0;
  int32_t yPos = 0;
  int32_t roomWidth = 0;
  int32_t roomHeight = 0;
  Direction enteringCorridor = Direction::North;

  // In the middle of the grid.
  void SetupRoom(IntRange sizeRange, const LayoutGrid& grid);
  // Over the corridor's last cell.
  void SetupRoom(IntRange sizeRange, const LayoutGrid& grid, const Corridor& corridor);
  OverworldLocation LocationAt(int32_t xOffset, int32_t yOffset, int32_t mapId, int32_t mapWall) const {
    return {xPos + xOffset + mapWall, yPos + yOffset + mapWall, mapId};
  }
};

struct Corridor {
  int32_t startXPos = 0;
  int32_t startYPos = 0;
  // 0 or less for one that starts too near the wall: it has no cells, and its end lies behind its start.
  int32_t corridorLength = 0;
  Direction direction = Direction::North;

  // Leaves space for the smallest room at its end.
  void SetupCorridor(const Room& room, IntRange length, IntRange roomSize, const LayoutGrid& grid, bool firstCorridor);
  // Runs through the wall to the given side of the map.
  void SetupExitCorridor(const Room& room, const LayoutGrid& grid, Direction endDirection);

  int32_t EndPositionX() const { return GetPositionByIndex(corridorLength - 1, 0, 0).row; }
  int32_t EndPositionY() const { return GetPositionByIndex(corridorLength - 1, 0, 0).col; }
  OverworldLocation GetPositionByIndex(int32_t index, int32_t mapId, int32_t mapWall) const;

 private:
  // Picks the start on that side of the room, and gives the number of cells from there to the wall.
  int32_t Leave(const Room& room, const LayoutGrid& grid);
};

// A chain: corridor i leaves room i, and the last one is the way out.
struct MapLayout {
  std::vector<Room> rooms;
  std::vector<Corridor> corridors;
};

}  // namespace velmora
