/*
 * Runs a best-first search over nodes that supply their own costs and neighbours. `Search` pops
 * the open node that compares greatest and hands its successors to `Consider`, which scores each
 * one and either queues or releases it. `nodes` owns whatever was queued until the next release,
 * while both lists and the solution hold bare pointers to it.
 */
#include "core/pathfinding/a_star.h"

namespace velmora {
namespace {

int CompareNodes(const AStarNode* a, const AStarNode* b) { return a->CompareTo(*b); }

bool SameState(const AStarNode* a, const AStarNode* b) { return a->IsSameState(*b); }

}  // namespace

AStar::AStar(AStarNodePool* pool)
    : pool(pool), openList(CompareNodes, SameState), closedList(CompareNodes, SameState) {}

void AStar::ReleaseNodes() {
  openList.Clear();
  closedList.Clear();
  solution.clear();
  for (auto& node : nodes) Release(std::move(node));
  nodes.clear();
  if (goalNode) Release(std::move(goalNode));
}

void AStar::Release(std::unique_ptr<AStarNode> node) {
  if (pool) pool->GiveBack(std::move(node));
}

void AStar::Search(std::unique_ptr<AStarNode> start, std::unique_ptr<AStarNode> goal) {
  ReleaseNodes();
  // The goal must be in place before the start is considered, since scoring a node may ask for it.
  goalNode = std::move(goal);
  goalNode->FGoalNode = goalNode.get();
  Consider(std::move(start));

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
  node->FGoalNode = goalNode.get();
  node->FGoalEstimate = node->Calculate();
  const int32_t open = openList.IndexOfEqual(node.get());
  // With a known total of 12, a newcomer at 13 is released and one at 12 goes on.
  if (open >= 0 && node->TotalCost() > openList[open]->TotalCost()) return Release(std::move(node));
  const int32_t closed = closedList.IndexOfEqual(node.get());
  if (closed >= 0 && node->TotalCost() > closedList[closed]->TotalCost()) return Release(std::move(node));
  // The replaced node stays in `nodes`, because others may have it as their parent.
  if (open >= 0) openList.RemoveAt(open);
  if (closed >= 0) closedList.RemoveAt(closed);
  openList.Add(nodes.emplace_back(std::move(node)).get());
}

}  // namespace velmora
