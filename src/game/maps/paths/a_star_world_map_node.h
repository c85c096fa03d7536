#pragma once

#include "core/pathfinding/a_star.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// A journey that jumps straight to its goal, provided that it lies on the same map.
class AStarWorldMapNode final : public AStarNode {
 public:
  explicit AStarWorldMapNode(const OverworldLocation& location, const AStarNode* parent = nullptr, double cost = 0)
      : AStarNode(parent, cost), location(location) {}

  const OverworldLocation& Location() const { return location; }

  // Places close together count as one.
  bool IsSameState(const AStarNode& node) const override;
  double Calculate() const override { return 1; }
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  OverworldLocation location;
};

}  // namespace velmora
