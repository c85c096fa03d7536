#pragma once

#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/maps/paths/grid_search.h"

namespace velmora {

// A step of the search that checks a generated map. Blocked tiles are dear, not closed, so the path shows what to
// clear.
class AStarOverworldVerifyNode final : public GridNode {
 public:
  AStarOverworldVerifyNode(GridSearch& search, const OverworldLocation& start, OverworldVehicleType vehicleType)
      : GridNode(search, start), vehicleType(vehicleType) {}
  AStarOverworldVerifyNode(const AStarOverworldVerifyNode& parent, const OverworldTile& tile,
                           OverworldVehicleType vehicleType);

  // From start to goal, both included; empty when no ground leads there. A ship is left at the first land.
  static std::vector<OverworldLocation> FindPath(const OverworldMap& map, const OverworldLocation& start,
                                                 const OverworldLocation& goal, OverworldVehicleType vehicleType);

  double Calculate() const override { return Location().Distance(Search().Goal()); }

 private:
  std::unique_ptr<GridNode> StepTo(const OverworldTile& tile) const override;

  OverworldVehicleType vehicleType;
};

}  // namespace velmora
