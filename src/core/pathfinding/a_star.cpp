#include "core/pathfinding/a_star.h"

namespace velmora {
namespace {

int CompareNodes(const AStarNode* a, const AStarNode* b) { return a->CompareTo(*b); }

bool SameState(const AStarNode* a, const AStarNode* b) { return a->IsSameState(*b); }

}  // namespace

AStar::AStar() : openList(CompareNodes, SameState), closedList(CompareNodes, SameState) {}

void AStar::Search(std::unique_ptr<AStarNode> start, std::unique_ptr<AStarNode> goal) {
  openList.Clear();
  closedList.Clear();
  solution.clear();
  nodes.clear();
  goalNode = std::move(goal);
  goalNode->goalNode = goalNode.get();
  Consider(std::move(start));

  std::vector<std::unique_ptr<AStarNode>> successors;
  while (openList.Count() > 0) {
    const AStarNode* node = openList.Pop();
    if (node->IsGoal()) {
      for (; node; node = node->Parent()) solution.insert(solution.begin(), node);
      return;
    }
    successors.clear();
    node->GetSuccessors(successors);
    for (auto& successor : successors) Consider(std::move(successor));
    closedList.Add(node);
  }
}

// A way that is as good as the known one replaces it, and may open a closed place again.
void AStar::Consider(std::unique_ptr<AStarNode> node) {
  node->goalNode = goalNode.get();
  node->goalEstimate = node->Calculate();
  const int32_t open = openList.IndexOfEqual(node.get());
  if (open >= 0 && node->TotalCost() > openList[open]->TotalCost()) return;
  const int32_t closed = closedList.IndexOfEqual(node.get());
  if (closed >= 0 && node->TotalCost() > closedList[closed]->TotalCost()) return;
  if (open >= 0) openList.RemoveAt(open);
  if (closed >= 0) closedList.RemoveAt(closed);
  openList.Add(nodes.emplace_back(std::move(node)).get());
}

}  // namespace velmora
