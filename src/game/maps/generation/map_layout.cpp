/*
 * Computes where rooms and corridors lie, as plain numbers without touching a map. Each piece is
 * placed from the one before: a corridor starts at a side of its room, and the next room is laid
 * over that corridor's end. Positions stay in the inner grid until GetPositionByIndex or
 * LocationAt adds the wall.
 */
#include "game/maps/generation/map_layout.h"

#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/text/format.h"

namespace velmora {

namespace {

constexpr int32_t DIRECTION_COUNT = 4;

// Raises a high bound that lies below the low one, so crossed bounds never reach the generator.
int32_t Draw(int32_t low, int32_t high) { return GameRandom::GetRandom().Next(low, std::max(low, high)); }

// The bounds may cross; the lower one is tested first.
int32_t Limit(int32_t value, int32_t low, int32_t high) { return value < low ? low : std::min(value, high); }

// Relies on the four directions having the values 0 to 3 in the order in which they go round, so
// that 2 quarters give the opposite.
Direction Turned(Direction direction, int32_t quarters) {
  return static_cast<Direction>((static_cast<int32_t>(direction) + quarters) % DIRECTION_COUNT);
}

// Where a room's side of that length starts, so that it covers `cell`.
int32_t StartCovering(int32_t cell, int32_t length, int32_t space) {
  // With cell 8, length 4 and space 10, a drawn start of 7 is pulled back to 6, and the room
  // covers 6 to 9.
  return Limit(Draw(cell - length + 1, cell), 0, space - length);
}

}  // namespace

void Room::SetupRoom(IntRange sizeRange, const LayoutGrid& grid) {
  roomWidth = sizeRange.Random();
  roomHeight = sizeRange.Random();
  xPos = RoundToInt((grid.InnerWidth() - roomWidth) * 0.5);
  yPos = RoundToInt((grid.InnerHeight() - roomHeight) * 0.5);
}

void Room::SetupRoom(IntRange sizeRange, const LayoutGrid& grid, const Corridor& corridor) {
  enteringCorridor = corridor.direction;
  roomWidth = sizeRange.Random();
  roomHeight = sizeRange.Random();
  const int32_t endX = corridor.EndPositionX();
  const int32_t endY = corridor.EndPositionY();
  if (enteringCorridor == Direction::North || enteringCorridor == Direction::South) {
    const bool isNorth = enteringCorridor == Direction::North;
    roomHeight = Limit(roomHeight, 1, isNorth ? grid.InnerHeight() - endY : endY);
    yPos = isNorth ? endY : endY - roomHeight + 1;
    xPos = StartCovering(endX, roomWidth, grid.InnerWidth());
  } else {
    const bool isEast = enteringCorridor == Direction::East;
    roomWidth = Limit(roomWidth, 1, isEast ? grid.InnerWidth() - endX : endX);
    xPos = isEast ? endX : endX - roomWidth + 1;
    yPos = StartCovering(endY, roomHeight, grid.InnerHeight());
  }
}

void Corridor::SetupCorridor(const Room& room, IntRange length, IntRange roomSize, const LayoutGrid& grid,
                             bool firstCorridor) {
  direction = static_cast<Direction>(Draw(0, DIRECTION_COUNT));
  // Going straight back would run into the room just left, so the corridor turns aside instead.
  if (!firstCorridor && direction == Turned(room.enteringCorridor, 2)) direction = Turned(direction, 1);
  const int32_t wanted = length.Random();
  // Leave reads the direction, so that must be set first. With 12 cells to the wall and a smallest
  // room of 3, a wanted length of 11 becomes 9.
  corridorLength = Limit(wanted, 1, Leave(room, grid) - roomSize.min);
}

void Corridor::SetupExitCorridor(const Room& room, const LayoutGrid& grid, Direction endDirection) {
  // Layout x is the map's row, so the layout's axes are a quarter off the map's sides.
  direction = Turned(endDirection, 3);
  const bool startsInsideRoom = direction == Direction::South || direction == Direction::West;
  // With a wall of 2 and a room at y 3, going South takes 2 + 3 + 1 = 6 cells, from y 3 to -2,
  // which is column 0 on the map.
  corridorLength = grid.mapWall + Leave(room, grid) + startsInsideRoom;
}

int32_t Corridor::Leave(const Room& room, const LayoutGrid& grid) {
  const int32_t pastX = room.xPos + room.roomWidth;
  const int32_t pastY = room.yPos + room.roomHeight;
  switch (direction) {
    case Direction::North:
      startXPos = Draw(room.xPos, pastX - 1);
      startYPos = pastY;
      return grid.InnerHeight() - startYPos;
    case Direction::East:
      startXPos = pastX;
      startYPos = Draw(room.yPos, pastY - 1);
      return grid.InnerWidth() - startXPos;
    case Direction::South:
      startXPos = Draw(room.xPos, pastX);
      startYPos = room.yPos;
      return startYPos;
    default:
      startXPos = room.xPos;
      startYPos = Draw(room.yPos, pastY);
      return startXPos;
  }
}

OverworldLocation Corridor::GetPositionByIndex(int32_t index, int32_t mapId, int32_t mapWall) const {
  const int32_t stepX = (direction == Direction::East) - (direction == Direction::West);
  const int32_t stepY = (direction == Direction::North) - (direction == Direction::South);
  return {startXPos + stepX * index + mapWall, startYPos + stepY * index + mapWall, mapId};
}

}  // namespace velmora
