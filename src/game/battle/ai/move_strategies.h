#pragma once

#include "game/battle/ai/ai_base_action.h"

namespace velmora {

// A movement strategy only names where it wants the hero; this takes the move that gets nearest to there.
class AIMoveAction : public AIBaseAction {
 public:
  Ref<HeroAction> GetBestAction(const AITurn& turn) const override;

 protected:
  // Null to decline.
  virtual BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const = 0;
  // Whether a hero next to its target defends there.
  virtual bool ShouldStayAdjacentToTarget(const BattleHex&) const { return false; }
};

// Towards the nearest enemy; of equally near ones, the weakest.
class AIMoveToEnemyAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// Only until the enemy is in range, unless it hides in trees.
class AIRangedMoveToEnemyAction : public AIMoveToEnemyAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// Towards the nearest hero of either side.
class AIMoveToClosestHeroAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// Towards the nearest ally; of equally near ones, the worst hurt.
class AIMoveToFriendAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
  bool ShouldStayAdjacentToTarget(const BattleHex& targetHex) const override;
  virtual bool IsWorthJoining(const Character&) const { return true; }
};

class AIMoveToInjuredFriendAction : public AIMoveToFriendAction {
 protected:
  bool ShouldStayAdjacentToTarget(const BattleHex&) const override { return true; }
  bool IsWorthJoining(const Character& ally) const override;
};

class AIMoveToRangedFriendAction : public AIMoveToFriendAction {
 protected:
  bool ShouldStayAdjacentToTarget(const BattleHex&) const override { return true; }
  bool IsWorthJoining(const Character& ally) const override { return FirstRangedAbility(ally) != nullptr; }
};

// To the hex that is farthest from the enemies.
class AIFallBackAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// Only from an enemy next to the hero.
class AIFallBackOnMeleeAction : public AIFallBackAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// The last of a side stands and fights.
class AIFallBackOnMeleeIfFriendsExistAction : public AIFallBackOnMeleeAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// No further than leaves the enemy in range.
class AIFallBackRangedOnMeleeAction : public AIFallBackOnMeleeAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// When badly hurt, towards the nearest healer.
class AIFallBackToHealerAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

// Onto a hex that lengthens the hero's reach and has no enemy beside it.
class AIMoveToImproveRangeAction : public AIMoveAction {
 protected:
  BattleHex* GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const override;
};

}  // namespace velmora
