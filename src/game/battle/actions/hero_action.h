#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/battle/actions/hero_action_result.h"
#include "game/battle/actions/precalc_random_results.h"

namespace velmora {

class Ability;
class BattleHex;
class BattlePlayer;

// One use of an ability in a battle.
struct HeroAction : Tracked {
  static constexpr int32_t SKIP_ABILITY_ID = 101;

  HeroAction() = default;
  HeroAction(Weak<BattlePlayer> actingPlayer, Ref<Character> actingHero, Weak<BattleHex> targetHex,
             Ref<Ability> ability, Ref<HeroAction> retaliation = {}, Ref<HeroAction> derivedFrom = {});

  // A general ability, which any hero may use on the spot.
  static Ref<HeroAction> HeroStaticAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero,
                                          int32_t abilityId);
  static Ref<HeroAction> HeroDefendAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero);
  static Ref<HeroAction> HeroSkipAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero);

  bool IsRetaliateAction() const { return static_cast<bool>(retaliatingTo); }
  bool IsDerivedAction() const { return static_cast<bool>(derivedFrom); }

  Ref<Character> hero;
  Weak<BattleHex> targetHex;
  // The hex that a melee attacker strikes from. Left empty, the battle picks one.
  Weak<BattleHex> meleeDirectionHex;
  Ref<Ability> ability;
  // The creatures that the action brings onto the board, or the hero that it takes off.
  std::vector<Ref<Character>> spawnedObjects;
  // For the presentation.
  float actionDelayedTime = 0;
  float cooldownForAction = 0;
  // Performing it drops the hero's other queued actions.
  bool cancelPendingHeroActions = false;
  Ref<HeroAction> retaliatingTo;
  Ref<HeroAction> derivedFrom;
  // The result at the target hex. Once it holds any damage, every later evaluation of the action repeats it.
  HeroActionResult actionResult;
  Weak<BattlePlayer> actingPlayer;
  PrecalcRandomResults randomOdds;
};

}  // namespace velmora
