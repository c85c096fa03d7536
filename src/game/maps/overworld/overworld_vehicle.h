#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class OverworldMap;
struct OverworldVehicleData;

// The vehicle that a party is on.
struct OverworldVehicle {
  OverworldVehicle(const OverworldMap& map, Ref<OverworldVehicleData> vehicleData);

  Ref<OverworldVehicleData> vehicleData;
  int32_t vehicleNumber = 0;  // its place among the map's vehicles, from 1; 0 when it is not one of them
};

}  // namespace velmora
