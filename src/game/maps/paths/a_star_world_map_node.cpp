/*
 * Finds a journey in a single hop: a node offers the goal itself as its one successor, at a cost
 * of one more, and offers nothing when the goal is on another map.
 */
#include "game/maps/paths/a_star_world_map_node.h"

namespace velmora {

namespace {

// Exclusive: at exactly 3 apart, two places are already different.
constexpr int32_t SAME_PLACE_DISTANCE = 3;

}  // namespace

bool AStarWorldMapNode::IsSameState(const AStarNode& node) const {
  const OverworldLocation& other = static_cast<const AStarWorldMapNode&>(node).location;
  return other.mapID == location.mapID && location.Distance(other) < SAME_PLACE_DISTANCE;
}

void AStarWorldMapNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  const OverworldLocation& goal = static_cast<const AStarWorldMapNode&>(GoalNode()).location;
  if (goal.mapID == location.mapID) successors.push_back(std::make_unique<AStarWorldMapNode>(goal, this, Cost() + 1));
}

}  // namespace velmora
