/*
 * Pairs a vehicle with its number on a map.
 */
#include "game/maps/overworld/overworld_vehicle.h"

#include <algorithm>

#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_data.h"

namespace velmora {

// The argument is copied, not moved, because the search still needs it. The third vehicle, at
// offset 2, gets number 3.
OverworldVehicle::OverworldVehicle(const OverworldMap& map, Ref<OverworldVehicleData> vehicleData)
    : vehicleData(vehicleData) {
  const auto& vehicles = map.MapData()->vehicles;
  const auto found = std::ranges::find(vehicles, vehicleData);
  if (found != vehicles.end()) vehicleNumber = static_cast<int32_t>(found - vehicles.begin()) + 1;
}

}  // namespace velmora
