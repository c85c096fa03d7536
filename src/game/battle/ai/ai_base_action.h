#pragma once

#include <cstdint>
#include <vector>
#include "core/ownership/ref.h"
#include "game/battle/actions/hero_action.h"

namespace velmora {

class Battle;

using HeroActions = std::vector<Ref<HeroAction>>;

// What an action is expected to do, with no luck either way.
struct PotentialDamage {
  // Over everybody it reaches; negative for a heal.
  int32_t damage = 0;
  // Its remaining duration counts only the turns that it adds. May be empty.
  Ref<CharacterBattleStatus> status;
};

// One decision: the hero, all that it may do, and the questions that strategies ask about it.
struct AITurn {
  AITurn(const Battle& battle, BattlePlayer& player, Ref<Character> character);

  BattleHex& Position() const;
  // Steps with heroes and mud no hindrance. A hex is infinitely far from itself.
  int32_t Steps(const BattleHex& from, const BattleHex& to) const;
  int32_t StepsToNearestEnemy(const BattleHex& from) const;
  // As if the hero stood on `sourceHex`.
  PotentialDamage GetActionPotentialDamage(const HeroAction& action, BattleHex& sourceHex) const;

  const Battle& battle;
  BattlePlayer& player;
  Ref<Character> character;
  // Every usable ability on every hex in its range.
  HeroActions possibleActions;
};

// A strategy: it proposes one action or, with an empty one, declines. It keeps no state.
class AIBaseAction {
 public:
  virtual ~AIBaseAction() = default;

  virtual Ref<HeroAction> GetBestAction(const AITurn& turn) const = 0;

 protected:
  // The share of its health below which a hero counts as badly hurt.
  static constexpr float LOW_HEALTH = 0.3f;

  // Null for a hero who can neither shoot nor cast.
  static const Ability* FirstRangedAbility(const Character& hero);

  // The earliest of the actions with the highest score; empty when none scores above zero.
  template <class Score>
  static Ref<HeroAction> BestAboveZero(const HeroActions& actions, Score score) {
    Ref<HeroAction> best;
    int64_t bestScore = 0;
    for (const Ref<HeroAction>& action : actions) {
      const int64_t value = score(*action);
      if (value <= bestScore) continue;
      best = action;
      bestScore = value;
    }
    return best;
  }
};

}  // namespace velmora
