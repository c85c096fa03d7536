#pragma once

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class BattlePlayer;
class Character;
struct HeroAction;

// Chooses the actions of one side's heroes.
class AIPlayer {
 public:
  explicit AIPlayer(BattlePlayer& playerToControl);
  virtual ~AIPlayer() = default;

  BattlePlayer& ControlledPlayer() const { return *controlledPlayer; }

  // The order for a hero whose turn it is: a stunned one skips, and one with nothing better to do defends.
  virtual Ref<HeroAction> GetNewPlayerActionsForHero(const Ref<Character>& hero);
  // Empty when there is nothing worth doing.
  virtual Ref<HeroAction> FindBestActionForHero(const Ref<Character>& hero) = 0;

 private:
  Weak<BattlePlayer> controlledPlayer;
};

}  // namespace velmora
