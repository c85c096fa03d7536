#pragma once

#include "core/pathfinding/a_star.h"
#include "game/battle/board/battle_hex_map.h"

namespace velmora {

// A step of a hero's walk. Of two ways of one length it prefers the one over more rewards.
class AStarBattleHexNode : public AStarNode {
 public:
  // Shared by all the nodes of a search.
  struct Walk {
    const BattleHexMap& map;
    // Flying: neither blocks, heroes nor mud stop it.
    bool ignoreBlocked = false;
    bool ignoreOccupied = false;
    bool stopAtMud = false;
  };

  AStarBattleHexNode(const Walk& walk, BattleHex& hex, const AStarNode* parent = nullptr, double cost = 0)
      : AStarNode(parent, cost), walk(walk), hex(&hex) {}

  BattleHex* GetHex() const { return hex; }

  bool IsSameState(const AStarNode& node) const override { return hex == HexOf(node); }
  double Calculate() const override { return hex->Distance(*HexOf(GoalNode())); }
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  static const BattleHex* HexOf(const AStarNode& node) { return static_cast<const AStarBattleHexNode&>(node).hex; }
  // Nothing for a cell that cannot be entered.
  std::optional<double> StepCost(const BattleHex& next) const;

  const Walk& walk;
  BattleHex* hex;
};

}  // namespace velmora
