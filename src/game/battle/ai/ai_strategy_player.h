#pragma once

#include <cstdint>
#include "game/battle/ai/ai_player.h"

namespace velmora {

class AIBaseAction;
class Battle;

// The computer opponent. It asks the strategies of a hero's scheme in turn, and the first to propose anything wins.
class AIStrategyPlayer : public AIPlayer {
 public:
  AIStrategyPlayer(BattlePlayer& playerToControl, Battle& battle);

  // By the id that a scheme gives; null for an unknown one.
  static const AIBaseAction* FindStrategy(int32_t id);

  Ref<HeroAction> FindBestActionForHero(const Ref<Character>& hero) override;

 private:
  Weak<Battle> battle;
};

}  // namespace velmora
