/*
 * Opens ways across a map by removing what blocks its tiles. The constructor of WaysFromStart
 * searches the map once and notes for each tile it reaches the tile it came from. OpenWayTo then
 * follows those notes back to the start and clears the blocked tiles on the way, so the search
 * itself changes nothing.
 */
#include "game/maps/generation/map_clearing.h"

#include <deque>

#include "core/random/game_random.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

namespace MapClearing {

// Takes away one kind of obstacle a call. A manual block goes first and leaves the overlays, so a
// tile with both needs a second call, which is why OpenWayTo repeats it.
void ClearBlockedTile(OverworldMap& map, OverworldTile& tile) {
  OverworldStaticTileData& data = *tile.StaticData();
  if (!data.manuallyBlocked) {
    std::erase_if(data.overlays, [](const auto& overlay) { return overlay.IsBlocking(); });
    return;
  }
  const OverworldLocation next = GameRandom::RandomBool(50) ? data.location.OneBelow() : data.location.OneAbove();
  // The tile above or below, picked at random, takes on this tile's ground; at the edge of the map
  // there may be no such tile.
  if (const auto neighbour = map.TryGetTile(next)) neighbour->StaticData()->baseType = data.baseType;
  data.manuallyBlocked = false;
}

void CleanAreaAroundTile(OverworldMap& map, const OverworldTile& tile) {
  for (const Ref<OverworldTile>& each : map.GetAdjacentTiles(tile, 1)) ClearBlockedTile(map, *each);
}

}  // namespace MapClearing

WaysFromStart::WaysFromStart(OverworldMap& map, const OverworldLocation& start, bool hasShip)
    : map(map), cameFrom(map.AllTiles().size(), UNREACHED) {
  const auto isSea = [](const OverworldTile& tile) {
    return tile.IsBaseTerrainPassable(OverworldVehicleType::Ship, tile.GetOverlayData().hasPathOverlay);
  };
  const auto isLand = [](const OverworldTile& tile) {
    return tile.IsBaseTerrainPassable(OverworldVehicleType::None, false) || tile.GetOverlayData().hasPathOverlay;
  };

  // Blocked tiles wait at the back, so everything that lies open is reached before another obstacle is crossed.
  std::deque<const OverworldTile*> frontier = {map.GetTile(start).Get()};
  // The start is its own origin, which marks it as reached and ends the walk back in OpenWayTo.
  cameFrom[IndexOf(start)] = IndexOf(start);
  while (!frontier.empty()) {
    const OverworldLocation at = frontier.front()->Location();
    // Sea can be entered only from sea and with a ship, while land can be entered from either.
    const bool isSailing = hasShip && isSea(*frontier.front());
    frontier.pop_front();
    for (const OverworldLocation& next : {at.OneAbove(), at.OneLeft(), at.OneBelow(), at.OneRight()}) {
      if (!map.Contains(next.row, next.col) || cameFrom[IndexOf(next)] != UNREACHED) continue;
      const OverworldTile& tile = *map.GetTile(next);
      // Tiles that link elsewhere are never entered, so no way leads over them and OpenWayTo
      // answers false for them, unless one is the start.
      if (map.DoesTileLinkToLocation(next) || !(isLand(tile) || (isSailing && isSea(tile)))) continue;
      // Noted on queueing, not on visiting, so a tile enters the frontier once.
      cameFrom[IndexOf(next)] = IndexOf(at);
      frontier.insert(tile.IsBlocked() ? frontier.end() : frontier.begin(), &tile);
    }
  }
}

bool WaysFromStart::OpenWayTo(const OverworldLocation& location) {
  if (cameFrom[IndexOf(location)] == UNREACHED) return false;
  // If tile 23 was reached from 13 and 13 from the start 3, this clears 23, 13 and 3 in that
  // order.
  for (int32_t index = IndexOf(location);; index = cameFrom[index]) {
    OverworldTile& tile = *map.AllTiles()[index];
    while (tile.IsBlocked()) MapClearing::ClearBlockedTile(map, tile);
    if (cameFrom[index] == index) return true;
  }
}

int32_t WaysFromStart::IndexOf(const OverworldLocation& location) const {
  return location.col + location.row * map.Cols();
}

}  // namespace velmora
