#pragma once

#include <memory>
#include <vector>

#include "core/pathfinding/heap.h"

namespace velmora {

// A step of a path. Each kind of map derives its own node.
class AStarNode {
 public:
  // `cost` is that of the whole way from the start.
  explicit AStarNode(const AStarNode* parent = nullptr, double cost = 0) : parent(parent), cost(cost) {}
  virtual ~AStarNode() = default;

  const AStarNode* Parent() const { return parent; }
  double Cost() const { return cost; }
  double TotalCost() const { return cost + goalEstimate; }
  // Set by the search, before it asks the node anything.
  const AStarNode& GoalNode() const { return *goalNode; }

  // Whether two nodes stand for the same place. All nodes of one search are of one class.
  virtual bool IsSameState(const AStarNode& node) const = 0;
  virtual bool IsGoal() const { return IsSameState(GoalNode()); }
  // The estimated cost from here to the goal.
  virtual double Calculate() const { return 0; }
  // Appends a node for each neighbour, with this one as parent. Their order breaks ties between equal paths.
  virtual void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const = 0;
  // A node that compares greater is expanded sooner.
  virtual int CompareTo(const AStarNode& node) const { return velmora::CompareTo(node.TotalCost(), TotalCost()); }

 private:
  friend class AStar;

  const AStarNode* parent;
  const AStarNode* goalNode = nullptr;
  double cost;
  double goalEstimate = 0;
};

// A* search. The solver owns the nodes of its last search.
class AStar {
 public:
  AStar();

  // The nodes from start to goal, both included, or none when there is no way. They last until the next search.
  template <class Node>
  std::vector<const Node*> FindPath(Node start, Node goal) {
    Search(std::make_unique<Node>(std::move(start)), std::make_unique<Node>(std::move(goal)));
    return Select(solution, [](const AStarNode* node) { return static_cast<const Node*>(node); });
  }

  const std::vector<const AStarNode*>& Solution() const { return solution; }

 private:
  void Search(std::unique_ptr<AStarNode> start, std::unique_ptr<AStarNode> goal);
  void Consider(std::unique_ptr<AStarNode> node);

  Heap<const AStarNode*> openList;
  Heap<const AStarNode*> closedList;
  std::unique_ptr<AStarNode> goalNode;
  std::vector<std::unique_ptr<AStarNode>> nodes;
  std::vector<const AStarNode*> solution;
};

}  // namespace velmora
