/*
 * Passes a vehicle's type and both of its locations to an archive by name.
 */
#include "game/maps/overworld/overworld_vehicle_data.h"

#include "core/json/archive.h"

namespace velmora {

void OverworldVehicleData::Fields(Archive& a) {
  a("type", type);
  a("currentLocation", currentLocation);
  a("spawnLocation", spawnLocation);
}

}  // namespace velmora
