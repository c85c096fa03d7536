/*
 * Describes a vehicle on a map by its kind and two locations, the current one and the one where it
 * spawned.
 */
#pragma once

#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;

VELMORA_ENUM(OverworldVehicleType, None = 0, Ship = 1);

struct OverworldVehicleData {
  OverworldVehicleType type = OverworldVehicleType::None;
  OverworldLocation currentLocation;
  OverworldLocation spawnLocation;

  OverworldVehicleData() = default;
  // A new vehicle starts out at its spawn location.
  OverworldVehicleData(OverworldVehicleType type, OverworldLocation location)
      : type(type), currentLocation(location), spawnLocation(location) {}

  void Fields(Archive& a);
};

}  // namespace velmora
