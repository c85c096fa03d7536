/*
 * Floods an overworld map from the start in order of cost, and makes the neighbour steps that both
 * the flood and A* follow. Flood calls AddSteps directly, while A* goes through GetSuccessors,
 * which counts each call against the allowance of the whole search. The search owns the flooded
 * nodes, and a path is read by following their parent links back from the goal and turning the
 * list round.
 */
#include "game/maps/paths/grid_search.h"

#include <algorithm>
#include <map>
#include <queue>

#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

GridNode::GridNode(const GridNode& parent, const OverworldTile& tile, double stepCost)
    : AStarNode(&parent, parent.Cost() + stepCost), search(parent.search), location(tile.Location()) {}

bool GridNode::IsGoal() const { return location == search->Goal(); }

bool GridNode::IsSameState(const AStarNode& node) const {
  const auto& other = static_cast<const GridNode&>(node);
  return location == other.location && Carrier() == other.Carrier();
}

void GridNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  // The count drops before the test: the 300th call leaves 0 and still expands, and the next
  // leaves -1, by which FindPath knows to take the flooded path instead.
  if (--search->expansionsLeft >= 0) AddSteps(successors);
}

void GridNode::AddSteps(std::vector<std::unique_ptr<AStarNode>>& steps) const {
  const OverworldMap& map = search->Map();
  for (const OverworldLocation& next :
       {location.OneAbove(), location.OneLeft(), location.OneBelow(), location.OneRight()}) {
    if (!map.Contains(next.row, next.col)) continue;
    std::unique_ptr<GridNode> step = StepTo(*map.TileAt(next.row, next.col));
    if (step && !(Parent() && step->IsSameState(*Parent()))) steps.push_back(std::move(step));
  }
}

std::vector<const AStarNode*> GridSearch::Flood(std::unique_ptr<AStarNode> start) {
  using CostAndIndex = std::pair<double, size_t>;
  std::priority_queue<CostAndIndex, std::vector<CostAndIndex>, std::greater<>> frontier;
  std::map<const void*, std::vector<bool>> reachedByCarrier;
  const auto reach = [&](std::unique_ptr<AStarNode> step) {
    const auto& node = static_cast<const GridNode&>(*step);
    auto& reached = reachedByCarrier.try_emplace(node.Carrier(), map.AllTiles().size()).first->second;
    const size_t index = node.location.col + node.location.row * map.Cols();
    // The first arrival on a tile is kept for each carrier. Nodes leave the frontier cheapest
    // first and entering a tile costs the same from every side, so a later arrival cannot be
    // cheaper.
    if (reached.at(index)) return;
    reached[index] = true;
    frontier.emplace(node.Cost(), floodedNodes.size());
    floodedNodes.push_back(std::move(step));
  };

  reach(std::move(start));
  std::vector<std::unique_ptr<AStarNode>> steps;
  while (!frontier.empty()) {
    const AStarNode* node = floodedNodes[frontier.top().second].get();
    frontier.pop();
    if (node->IsGoal()) {
      std::vector<const AStarNode*> path;
      for (; node; node = node->Parent()) path.push_back(node);
      return {path.rbegin(), path.rend()};
    }
    steps.clear();
    static_cast<const GridNode*>(node)->AddSteps(steps);
    for (auto& step : steps) reach(std::move(step));
  }
  return {};
}

}  // namespace velmora
