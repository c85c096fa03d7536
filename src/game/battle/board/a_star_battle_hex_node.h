#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/pathfinding/a_star.h"
#include "game/battle/board/battle_hex_map.h"

namespace velmora {

class AStarBattleHexNodePool;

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
    // Where the steps come from; without one each is made anew.
    AStarBattleHexNodePool* pool = nullptr;
  };

  AStarBattleHexNode(const Walk& walk, BattleHex& hex, const AStarNode* parent = nullptr, double cost = 0)
      : AStarNode(parent, cost), walk(&walk), hex(&hex), isStartNode(!parent) {}
  // Makes a node taken from a pool new again.
  void PoolConstruct(const Walk& newWalk, BattleHex& newHex, const AStarNode* parent, double cost, bool isStart);

  BattleHex* GetHex() const { return hex; }

  bool IsSameState(const AStarNode& node) const override { return hex == HexOf(node); }
  double Calculate() const override { return hex->Distance(*HexOf(GoalNode())); }
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  static const BattleHex* HexOf(const AStarNode& node) { return static_cast<const AStarBattleHexNode&>(node).hex; }
  void AddSuccessor(std::vector<std::unique_ptr<AStarNode>>& successors, BattleHex& next) const;
  // Nothing for a cell that cannot be entered.
  std::optional<double> StepCost(const BattleHex& next) const;

  const Walk* walk;
  BattleHex* hex;
  bool isStartNode;
};

// The steps of a battle's path searches, kept from one search to the next so that a search makes no new ones once the
// pool is warm.
class AStarBattleHexNodePool : public AStarNodePool {
 public:
  // More than any search over one board takes.
  static constexpr size_t CAPACITY = 1260;

  AStarBattleHexNodePool() { free.reserve(CAPACITY); }

  std::unique_ptr<AStarBattleHexNode> Take(const AStarBattleHexNode::Walk& walk, BattleHex& hex,
                                           const AStarNode* parent = nullptr, double cost = 0);
  void GiveBack(std::unique_ptr<AStarNode> node) override;
  size_t FreeCount() const { return free.size(); }

 private:
  std::vector<std::unique_ptr<AStarBattleHexNode>> free;
};

}  // namespace velmora
