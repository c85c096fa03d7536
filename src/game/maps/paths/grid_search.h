#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/pathfinding/a_star.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class GridSearch;
class OverworldMap;
class OverworldTile;

// A step over an overworld map. The cost of a step may depend on nothing but the tile that it enters.
class GridNode : public AStarNode {
 public:
  const OverworldLocation& Location() const { return location; }
  // Tells apart ways of being on one tile, such as on foot and on a ship.
  virtual const void* Carrier() const { return nullptr; }

  bool IsGoal() const final;
  bool IsSameState(const AStarNode& node) const final;
  // Up, left, down, right.
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const final;

 protected:
  GridNode(GridSearch& search, const OverworldLocation& location) : search(&search), location(location) {}
  GridNode(const GridNode& parent, const OverworldTile& tile, double stepCost);

  const GridSearch& Search() const { return *search; }
  // Null when the neighbouring tile cannot be entered from here.
  virtual std::unique_ptr<GridNode> StepTo(const OverworldTile& tile) const = 0;

 private:
  friend class GridSearch;

  void AddSteps(std::vector<std::unique_ptr<AStarNode>>& steps) const;

  GridSearch* search;
  OverworldLocation location;
};

// One search for a cheapest path.
//
// A* picks among equally cheap paths, but it opens a tile again for every equally cheap way to it, which takes
// practically for ever when the goal is cut off or lies behind a long detour. So a plain flood goes first. It answers
// "no path", and its own path, which costs the same, serves when A* has used up its allowance.
class GridSearch {
 public:
  GridSearch(const OverworldMap& map, const OverworldLocation& goal) : map(map), goal(goal) {}

  const OverworldMap& Map() const { return map; }
  const OverworldLocation& Goal() const { return goal; }

  // The nodes from start to goal, both included, or none. They last as long as this search.
  template <typename Node>
  std::vector<const Node*> FindPath(const Node& start) {
    const std::vector<const AStarNode*> flooded = Flood(std::make_unique<Node>(start));
    if (flooded.empty()) return {};
    const auto asNode = [](const AStarNode* node) { return static_cast<const Node*>(node); };
    const std::vector<const Node*> found = aStar.FindPath(start, *asNode(flooded.back()));
    return expansionsLeft >= 0 && !found.empty() ? found : Select(flooded, asNode);
  }

 private:
  friend class GridNode;

  static constexpr int32_t MAX_EXPANSIONS = 300;

  std::vector<const AStarNode*> Flood(std::unique_ptr<AStarNode> start);

  const OverworldMap& map;
  OverworldLocation goal;
  int32_t expansionsLeft = MAX_EXPANSIONS;
  AStar aStar;
  std::vector<std::unique_ptr<AStarNode>> floodedNodes;
};

}  // namespace velmora
