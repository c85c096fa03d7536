/*
 * Grows and prices the steps of a hero's walk for an A* search. GetSuccessors offers the
 * neighbouring cells, StepCost prices or refuses each one, and AddSuccessor adds that price to the
 * cost so far. Nodes come from the walk's pool when it has one and must return through GiveBack to
 * be used again.
 */
#include "game/battle/board/a_star_battle_hex_node.h"

namespace velmora {

namespace {

// No step costs less than 1, so the distance in cells never overestimates. Three plain steps cost
// 3.03, or 3.02 with one reward among them.
constexpr double STEP_COST = 1.01;
constexpr double REWARD_STEP_COST = 1;
constexpr double PASS_OVER_MUD_COST = 5;
constexpr double PASS_OVER_HERO_COST = 20;

}  // namespace

void AStarBattleHexNode::PoolConstruct(const Walk& newWalk, BattleHex& newHex, const AStarNode* parent, double cost,
                                       bool isStart) {
  AStarNode::PoolConstruct(parent, cost);
  walk = &newWalk;
  hex = &newHex;
  isStartNode = isStart;
}

void AStarBattleHexNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  // Mud may end such a walk but not be crossed; a hero who starts in it can still leave.
  if (!walk->ignoreBlocked && walk->stopAtMud && hex->Type() == TileType::Mud && !isStartNode) return;
  for (BattleHex* next : walk->map.Adjacent(*hex)) {
    if (next && (!Parent() || next != HexOf(*Parent()))) AddSuccessor(successors, *next);
  }
}

void AStarBattleHexNode::AddSuccessor(std::vector<std::unique_ptr<AStarNode>>& successors, BattleHex& next) const {
  const auto step = StepCost(next);
  if (!step) return;
  const double cost = Cost() + *step;
  successors.push_back(walk->pool ? walk->pool->Take(*walk, next, this, cost)
                                  : std::make_unique<AStarBattleHexNode>(*walk, next, this, cost));
}

std::optional<double> AStarBattleHexNode::StepCost(const BattleHex& next) const {
  if (next.IsBlocked() && !walk->ignoreBlocked) return {};
  double step = next.reward ? REWARD_STEP_COST : STEP_COST;
  if (next.Type() == TileType::Mud && !walk->stopAtMud && !walk->ignoreBlocked) step = PASS_OVER_MUD_COST;
  // An occupied goal is allowed, so a search can lead up to a hero.
  if (!next.GetCharacter() || &next == HexOf(GoalNode())) return step;
  if (walk->ignoreOccupied || walk->ignoreBlocked) return step + PASS_OVER_HERO_COST;
  return {};
}

std::unique_ptr<AStarBattleHexNode> AStarBattleHexNodePool::Take(const AStarBattleHexNode::Walk& walk, BattleHex& hex,
                                                                 const AStarNode* parent, double cost) {
  if (free.empty()) return std::make_unique<AStarBattleHexNode>(walk, hex, parent, cost);
  std::unique_ptr<AStarBattleHexNode> node = std::move(free.back());
  free.pop_back();
  node->PoolConstruct(walk, hex, parent, cost, !parent);
  return node;
}

void AStarBattleHexNodePool::GiveBack(std::unique_ptr<AStarNode> node) {
  // Past the capacity the node is not released and dies with the parameter.
  if (free.size() < CAPACITY) free.emplace_back(static_cast<AStarBattleHexNode*>(node.release()));
}

}  // namespace velmora
