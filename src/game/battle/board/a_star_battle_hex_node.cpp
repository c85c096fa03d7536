#include "game/battle/board/a_star_battle_hex_node.h"

namespace velmora {

namespace {

constexpr double STEP_COST = 1.01;
constexpr double REWARD_STEP_COST = 1;
constexpr double PASS_OVER_MUD_COST = 5;
constexpr double PASS_OVER_HERO_COST = 20;

}  // namespace

void AStarBattleHexNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  if (!walk.ignoreBlocked && walk.stopAtMud && hex->Type() == TileType::Mud && Parent()) return;
  for (BattleHex* next : walk.map.Adjacent(*hex)) {
    if (!next || (Parent() && next == HexOf(*Parent()))) continue;
    if (const auto step = StepCost(*next)) {
      successors.push_back(std::make_unique<AStarBattleHexNode>(walk, *next, this, Cost() + *step));
    }
  }
}

std::optional<double> AStarBattleHexNode::StepCost(const BattleHex& next) const {
  if (next.IsBlocked() && !walk.ignoreBlocked) return {};
  double step = next.reward ? REWARD_STEP_COST : STEP_COST;
  if (next.Type() == TileType::Mud && !walk.stopAtMud && !walk.ignoreBlocked) step = PASS_OVER_MUD_COST;
  if (!next.GetCharacter() || &next == HexOf(GoalNode())) return step;
  if (walk.ignoreOccupied || walk.ignoreBlocked) return step + PASS_OVER_HERO_COST;
  return {};
}

}  // namespace velmora
