#pragma once

#include "game/battle/ai/ai_base_action.h"

namespace velmora {

// The boost that reaches the most allies who lack it.
class AIBoostAllyAction : public AIBaseAction {
 public:
  Ref<HeroAction> GetBestAction(const AITurn& turn) const override;
};

// The strongest heal, with the badly hurt first and those it would also cure next.
class AIHealAction : public AIBaseAction {
 public:
  Ref<HeroAction> GetBestAction(const AITurn& turn) const override;
};

// Summons a ranged creature as far from the enemy as it can, and any other as near.
class AISpawnAction : public AIBaseAction {
 public:
  Ref<HeroAction> GetBestAction(const AITurn& turn) const override;
};

}  // namespace velmora
