#pragma once

#include <cstdint>
#include <vector>

#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class OverworldMap;
class OverworldTile;

// Opens up a map that is being built. These change its static data in place.
namespace MapClearing {

// A cliff tile hands its ground to the tile above or below; any other loses its blocking overlays.
void ClearBlockedTile(OverworldMap& map, OverworldTile& tile);
void CleanAreaAroundTile(OverworldMap& map, const OverworldTile& tile);

}  // namespace MapClearing

// The ways from one start to every tile, each through as few blocked tiles as can be. One flood serves all the objects
// of a stage.
class WaysFromStart {
 public:
  // A ship takes the party as far as the first land.
  WaysFromStart(OverworldMap& map, const OverworldLocation& start, bool hasShip);

  // Clears what blocks the way there. False when no ground leads there.
  bool OpenWayTo(const OverworldLocation& location);

 private:
  static constexpr int32_t UNREACHED = -1;

  int32_t IndexOf(const OverworldLocation& location) const;

  OverworldMap& map;
  // By tile; the start comes from itself.
  std::vector<int32_t> cameFrom;
};

}  // namespace velmora
