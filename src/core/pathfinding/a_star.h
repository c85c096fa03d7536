#pragma once

#include <memory>
#include <vector>

#include "core/pathfinding/heap.h"

namespace velmora {

// A step of a path. Each kind of map derives its own node.
class AStarNode {
 public:
  // `cost` is that of the whole way from the start.
  explicit AStarNode(const AStarNode* parent = nullptr, double cost = 0) : FParent(parent), FCost(cost) {}
  virtual ~AStarNode() = default;

  // Makes a node that a pool took back new again, as the constructor would.
  void PoolConstruct(const AStarNode* newParent, double newCost) {
    FParent = newParent;
    FCost = newCost;
    FGoalNode = nullptr;
    FGoalEstimate = 0;
  }

  const AStarNode* Parent() const { return FParent; }
  double Cost() const { return FCost; }
  double TotalCost() const { return FCost + FGoalEstimate; }
  // Set by the search, before it asks the node anything.
  const AStarNode& GoalNode() const { return *FGoalNode; }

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

  const AStarNode* FParent;
  const AStarNode* FGoalNode = nullptr;
  double FCost;
  double FGoalEstimate = 0;
};

// Takes back the nodes of finished searches, so that later searches need not make new ones.
class AStarNodePool {
 public:
  virtual ~AStarNodePool() = default;
  // Every node of a search that uses the pool is of the class that the pool hands out.
  virtual void GiveBack(std::unique_ptr<AStarNode> node) = 0;
};

// A* search. The solver owns the nodes of its last search, or lends them from a pool that outlives it.
class AStar {
 public:
  explicit AStar(AStarNodePool* pool = nullptr);
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;
  ~AStar() { ReleaseNodes(); }

  // The nodes from start to goal, both included, or none when there is no way. They last until the next search.
  template <class Node>
  std::vector<const Node*> FindPath(Node start, Node goal) {
    return FindPath(std::make_unique<Node>(std::move(start)), std::make_unique<Node>(std::move(goal)));
  }
  template <class Node>
  std::vector<const Node*> FindPath(std::unique_ptr<Node> start, std::unique_ptr<Node> goal) {
    Search(std::move(start), std::move(goal));
    return Select(solution, [](const AStarNode* node) { return static_cast<const Node*>(node); });
  }

  const std::vector<const AStarNode*>& Solution() const { return solution; }
  // Ends the last search early: its nodes go back to the pool, and its solution is empty.
  void ReleaseNodes();

 private:
  void Search(std::unique_ptr<AStarNode> start, std::unique_ptr<AStarNode> goal);
  void Consider(std::unique_ptr<AStarNode> node);
  void Release(std::unique_ptr<AStarNode> node);

  AStarNodePool* pool;
  Heap<const AStarNode*> openList;
  Heap<const AStarNode*> closedList;
  std::unique_ptr<AStarNode> goalNode;
  std::vector<std::unique_ptr<AStarNode>> nodes;
  // Shared by every expansion.
  std::vector<std::unique_ptr<AStarNode>> successors;
  std::vector<const AStarNode*> solution;
};

}  // namespace velmora
