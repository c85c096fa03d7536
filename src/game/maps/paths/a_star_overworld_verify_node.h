#pragma once

#include "core/pathfinding/a_star.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

class OverworldMap;

// A step of the search that checks a generated map. Blocked tiles are dear, not closed, so the path shows what to
// clear.
class AStarOverworldVerifyNode final : public AStarNode {
 public:
  AStarOverworldVerifyNode(OverworldLocation location, const OverworldMap& map, OverworldVehicleType vehicleType,
                           const AStarNode* parent = nullptr, double cost = 0)
      : AStarNode(parent, cost), location(location), map(&map), vehicleType(vehicleType) {}

  // From start to goal, both included; empty when no ground leads there.
  static std::vector<OverworldLocation> FindPath(const OverworldMap& map, const OverworldLocation& start,
                                                 const OverworldLocation& goal, OverworldVehicleType vehicleType);

  const OverworldLocation& Location() const { return location; }

  bool IsSameState(const AStarNode& node) const override;
  double Calculate() const override;
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  OverworldLocation location;
  const OverworldMap* map;
  OverworldVehicleType vehicleType;
};

}  // namespace velmora
