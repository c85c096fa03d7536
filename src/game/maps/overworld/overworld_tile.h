#pragma once

#include "core/ownership/ref.h"

namespace velmora {

struct OverworldDynamicTileData;
struct OverworldVehicleData;

// One tile of a live map.
class OverworldTile : public Tracked {
 public:
  // Parks a vehicle here, or with none takes the parked one away.
  void SetVehicle(Ref<OverworldVehicleData> vehicleData);
  // What stands on the tile now; may be empty.
  Ref<OverworldDynamicTileData> DynamicData() const;
};

}  // namespace velmora
