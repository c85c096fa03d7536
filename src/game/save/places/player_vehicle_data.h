#pragma once

#include <cstdint>

#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;

// The vehicle that the party uses.
struct PlayerVehicleData {
  // Counts the vehicles of the map from 1.
  int32_t number = 0;
  bool isOn = false;
  OverworldLocation location;

  PlayerVehicleData() = default;
  PlayerVehicleData(int32_t vehicleNumber, OverworldLocation currentLocation)
      : number(vehicleNumber), isOn(true), location(currentLocation) {}

  void Fields(Archive& a);
};

}  // namespace velmora
