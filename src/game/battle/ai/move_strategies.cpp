/*
 * Turns a wish for a place on the board into one of the moves on offer this turn. GetBestAction
 * filters the turn's actions down to moves, asks GetTargetHex for a goal, and then takes the move
 * that lands there, defends beside it, or picks the move that saves the most steps. The overrides
 * find that goal by the nearest hero, by distance from the enemy or by range bonuses, and several
 * of them narrow their base class's answer. A null goal, or the hex already stood on, gives no
 * action.
 */
#include "game/battle/ai/move_strategies.h"

#include "core/collections/list_functions.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// Nobody stands waiting beside an ally of this scheme.
constexpr int32_t UNESCORTED_SCHEME_ID = 3;

template <class TieBreaker>
BattleHex* NearestOf(const AITurn& turn, const Battle::Heroes& heroes, TieBreaker tieBreaker) {
  // MinBy's result is dereferenced below, so an empty list has to leave here.
  if (heroes.empty()) return nullptr;
  // Pairs compare their first part first, so the tie-breaker decides only between heroes at equal
  // steps: (3, 20) beats (3, 45), and both beat (4, 1).
  const auto key = [&](const Ref<Character>& hero) {
    return std::pair(turn.Steps(turn.Position(), *hero->mapPosition), std::invoke(tieBreaker, *hero));
  };
  return MinBy(heroes, key)->mapPosition.Get();
}

BattleHex* NearestOf(const AITurn& turn, const Battle::Heroes& heroes) {
  return NearestOf(turn, heroes, [](const Character&) { return 0; });
}

// Nothing where no status of the hex has a say in range.
std::optional<float> RangeBonus(const AITurn& turn, const BattleHex& hex) {
  // Stays empty until an effect on range is found, which keeps "no effect" apart from effects that
  // add up to 0, such as +1 and -1.
  std::optional<float> bonus;
  for (const auto& status : turn.battle.GetAllStatusesAffectingHeroPosition(turn.player, *turn.character, hex)) {
    for (const StatModifier& effect : status->Effects()) {
      if (effect.abilityParam == AbilityParamTypes::Range) bonus = bonus.value_or(0) + effect.power;
    }
  }
  return bonus;
}

bool HasEnemyBeside(const AITurn& turn, const BattleHex& hex) {
  return Exists(turn.battle.Map().Adjacent(hex), [&](const BattleHex* next) {
    return next && turn.battle.AreHeroesEnemies(turn.character.Get(), next->GetCharacter());
  });
}

}  // namespace

Ref<HeroAction> AIMoveAction::GetBestAction(const AITurn& turn) const {
  const HeroActions moves =
      Where(turn.possibleActions, [](const Ref<HeroAction>& action) { return action->ability->IsMoveAbility(); });
  const BattleHex* target = GetTargetHex(turn, moves);
  // Hexes are compared by address, here and in the search for an exact move.
  if (!target || target == &turn.Position()) return {};
  if (auto exact = Find(moves, [&](const Ref<HeroAction>& move) { return move->targetHex == target; })) return exact;
  // Reached when no move lands on the target, as when a hero stands on it. Defending keeps the
  // hero at its side instead of shuffling it around.
  if (turn.Position().Distance(*target) == 1 && ShouldStayAdjacentToTarget(*target))
    return HeroAction::HeroDefendAction(turn.player, turn.character);

  const int64_t stepsNow = turn.Steps(turn.Position(), *target);
  // Scores a move by the steps it saves. With 5 steps to go now, a move that leaves 2 scores 3,
  // and one that still leaves 5 scores 0 and is not worth taking.
  return BestAboveZero(moves, [&](const HeroAction& move) { return stepsNow - turn.Steps(*target, *move.targetHex); });
}

BattleHex* AIMoveToEnemyAction::GetTargetHex(const AITurn& turn, const HeroActions&) const {
  return NearestOf(turn, turn.battle.GetEnemyHeroes(turn.player), &Character::CurrHealth);
}

BattleHex* AIRangedMoveToEnemyAction::GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const {
  BattleHex* enemyHex = AIMoveToEnemyAction::GetTargetHex(turn, moveActions);
  const Ability* shot = FirstRangedAbility(*turn.character);
  if (!enemyHex || !shot || enemyHex->Type() == TileType::Trees) return enemyHex;
  const BattleHexes path = turn.battle.GetMovePath(turn.Position(), *enemyHex, false, true, false);
  // Counts back from the end of the path. With 6 hexes and a range of 3 the index is 2, three
  // places before the last. With 3 hexes it is -1, which is not in the path, so the goal falls
  // back to the enemy's own hex.
  const int32_t firingIndex = Count(path) - 1 - shot->Range().max;
  return HasIndex(path, firingIndex) ? path[firingIndex] : enemyHex;
}

BattleHex* AIMoveToClosestHeroAction::GetTargetHex(const AITurn& turn, const HeroActions&) const {
  return NearestOf(turn, turn.battle.AllLiveHeroes());
}

BattleHex* AIMoveToFriendAction::GetTargetHex(const AITurn& turn, const HeroActions&) const {
  // The hero itself must be left out, or it would be its own nearest ally and the goal would be
  // the hex it stands on.
  const auto friends = Where(
      turn.player.heroes, [&](const Ref<Character>& ally) { return ally != turn.character && IsWorthJoining(*ally); });
  return NearestOf(turn, friends, [](const Character& ally) { return ally.HealthPercentage(); });
}

bool AIMoveToFriendAction::ShouldStayAdjacentToTarget(const BattleHex& targetHex) const {
  return targetHex.GetCharacter() && targetHex.GetCharacter()->AISchemeId() != UNESCORTED_SCHEME_ID;
}

bool AIMoveToInjuredFriendAction::IsWorthJoining(const Character& ally) const { return !ally.IsFullyHealed(); }

BattleHex* AIFallBackAction::GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const {
  // The goal is itself the hex of one of the moves, so GetBestAction finds an exact match for it.
  // No worthwhile move gives null.
  const auto farthest =
      BestAboveZero(moveActions, [&](const HeroAction& move) { return turn.StepsToNearestEnemy(*move.targetHex); });
  return farthest ? farthest->targetHex.Get() : nullptr;
}

BattleHex* AIFallBackOnMeleeAction::GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const {
  return turn.battle.HasAdjacentEnemy(*turn.character) ? AIFallBackAction::GetTargetHex(turn, moveActions) : nullptr;
}

BattleHex* AIFallBackOnMeleeIfFriendsExistAction::GetTargetHex(const AITurn& turn,
                                                               const HeroActions& moveActions) const {
  return turn.player.heroes.size() > 1 ? AIFallBackOnMeleeAction::GetTargetHex(turn, moveActions) : nullptr;
}

BattleHex* AIFallBackRangedOnMeleeAction::GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const {
  const Ability* shot = FirstRangedAbility(*turn.character);
  if (!shot) return nullptr;
  const int32_t range = shot->Range().max;
  // The enemy that sets this off is adjacent, so a move of d hexes ends at most d + 1 from it.
  // Keeping d below the range holds that enemy within reach: with a range of 4, a move of 3 leaves
  // it at most 4 away.
  const auto isShort = [&](const Ref<HeroAction>& move) { return turn.Position().Distance(*move->targetHex) < range; };
  return AIFallBackOnMeleeAction::GetTargetHex(turn, Where(moveActions, isShort));
}

BattleHex* AIFallBackToHealerAction::GetTargetHex(const AITurn& turn, const HeroActions&) const {
  if (turn.character->HealthPercentage() >= LOW_HEALTH) return nullptr;
  return NearestOf(turn, Where(turn.player.heroes, [&](const Ref<Character>& ally) {
                     // Healers that cannot be reached are dropped before the nearest is chosen, so
                     // they cannot hide one that can. Negative damage is what marks an ability as
                     // healing.
                     return turn.Steps(turn.Position(), *ally->mapPosition) != ShortestPaths::UNREACHABLE &&
                            Exists(ally->Abilities(),
                                   [](const Ref<Ability>& ability) { return ability->Damage() < 0; });
                   }));
}

BattleHex* AIMoveToImproveRangeAction::GetTargetHex(const AITurn& turn, const HeroActions& moveActions) const {
  // The present hex is the first mark to beat. If nothing beats it, it is returned and
  // GetBestAction declines.
  BattleHex* best = &turn.Position();
  float bestBonus = RangeBonus(turn, *best).value_or(0);
  for (const Ref<HeroAction>& move : moveActions) {
    BattleHex& hex = *move->targetHex;
    const std::optional<float> bonus = RangeBonus(turn, hex);
    if (!bonus || *bonus < bestBonus || HasEnemyBeside(turn, hex)) continue;
    // Equal bonuses go to the hex with fewer steps. If the present hex gives 1, another with 1 is
    // passed over; one with 2 at 3 steps is taken, and a later one with 2 at 2 steps replaces it.
    if (*bonus == bestBonus && turn.Steps(turn.Position(), hex) >= turn.Steps(turn.Position(), *best)) continue;
    best = &hex;
    bestBonus = *bonus;
  }
  return best;
}

}  // namespace velmora
