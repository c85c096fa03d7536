#pragma once

#include "game/battle/ai/ai_base_action.h"

namespace velmora {

// The attack that is expected to do the most. The other attack strategies narrow down what it chooses from.
class AIAttackAction : public AIBaseAction {
 public:
  // Writes the hex to strike from into the melee attacks that it weighs.
  Ref<HeroAction> GetBestAction(const AITurn& turn) const override;

 protected:
  virtual HeroActions FilterAttackActions(const AITurn& turn) const;

  // Those aimed at a ranged hero with no enemy beside it.
  static HeroActions AtFreeStandingRangedHeroes(const AITurn& turn, const HeroActions& actions);
};

// An attack that kills without luck.
class AIKillAction : public AIAttackAction {
 protected:
  HeroActions FilterAttackActions(const AITurn& turn) const override;
};

class AIKillRangedEnemiesAction : public AIKillAction {
 protected:
  HeroActions FilterAttackActions(const AITurn& turn) const override;
};

// A shot or a spell.
class AIRangedAttackAction : public AIAttackAction {
 protected:
  HeroActions FilterAttackActions(const AITurn& turn) const override;
};

class AIAttackRangedEnemiesAction : public AIAttackAction {
 protected:
  HeroActions FilterAttackActions(const AITurn& turn) const override;
};

class AIAttackClosestAction : public AIAttackAction {
 protected:
  HeroActions FilterAttackActions(const AITurn& turn) const override;
};

}  // namespace velmora
