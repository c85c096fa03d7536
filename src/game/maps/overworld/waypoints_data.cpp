/*
 * Passes the fields of a waypoint to an archive, each under its own name.
 */
#include "game/maps/overworld/waypoints_data.h"

#include "core/json/archive.h"

namespace velmora {

void Waypoint::Fields(Archive& a) {
  a("waypointId", waypointId);
  a("location", location);
  a("silent", silent);
  a("vehicleNum", vehicleNum);
  a("isDefault", isDefault);
}

}  // namespace velmora
