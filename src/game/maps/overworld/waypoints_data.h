#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;

// A place that the party can travel to.
struct Waypoint {
  static constexpr int32_t ARMS_REACH_WAYPOINT_ID = 4;

  int32_t waypointId = 0;
  OverworldLocation location;
  bool silent = false;
  int32_t vehicleNum = 0;
  // Where the party arrives on this map when nothing says otherwise.
  bool isDefault = false;

  void Fields(Archive& a);
};

struct WaypointsData {
  std::vector<Ref<Waypoint>> waypoints;
};

}  // namespace velmora
