/*
 * Picks the best attack for a hero. AIAttackAction::GetBestAction filters the possible actions,
 * scores what is left and takes the highest score above zero. The other strategies here supply
 * their own FilterAttackActions, some by narrowing the result of another filter. For a melee
 * attack, scoring also chooses the hex to strike from.
 */
#include "game/battle/ai/attack_strategies.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/battle/actions/battle_actions_system.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// What each turn of a status is worth, as a share of the hit that brings it.
constexpr float STATUS_WORTH_PER_TURN = 0.2f;

// A hit of 40 that adds a status for 2 turns scores 40 + 40 * 0.2 * 2 = 56. The bonus scales with
// the damage, so a status that comes with no damage adds nothing.
int32_t Score(const AITurn& turn, const HeroAction& action, BattleHex& from) {
  const auto [damage, status] = turn.GetActionPotentialDamage(action, from);
  if (!status) return damage;
  return damage +
         RoundToInt(static_cast<float>(damage) * STATUS_WORTH_PER_TURN * static_cast<float>(status->remainingDuration));
}

bool CanMoveTo(const AITurn& turn, const BattleHex* hex) {
  return Exists(turn.possibleActions, [&](const Ref<HeroAction>& action) {
    return action->targetHex == hex && action->ability->IsMoveAbility();
  });
}

// The hex to strike from and its score. A hero already in contact does not move for nothing.
std::pair<BattleHex*, int32_t> GetMeleeBestOption(const AITurn& turn, const HeroAction& action) {
  // Starting at 0 means that a hex to move to must score above zero. If no hex qualifies, the null
  // hex goes with a score of 0, which BestAboveZero rejects.
  std::pair<BattleHex*, int32_t> best{nullptr, 0};
  for (BattleHex* hex : turn.battle.Map().GetNeighbors(*action.targetHex, true)) {
    const bool isCurrent = hex == &turn.Position();
    if (!isCurrent && !CanMoveTo(turn, hex)) continue;
    const int32_t score = Score(turn, action, *hex);
    // On a tie the current hex wins whatever the order of the neighbours: it replaces an equal
    // score, and a later hex must score strictly more to replace it.
    if (score > best.second || (score == best.second && isCurrent)) best = {hex, score};
  }
  return best;
}

}  // namespace

Ref<HeroAction> AIAttackAction::GetBestAction(const AITurn& turn) const {
  // Scoring has a side effect: it writes the chosen hex into each melee action, so the winner is
  // returned with its meleeDirectionHex set. These are the turn's own action objects, and a later
  // strategy that scores them sets the hex anew.
  return BestAboveZero(FilterAttackActions(turn), [&](HeroAction& action) {
    if (action.ability->GetAbilityType() != AbilityType::Melee) return Score(turn, action, turn.Position());
    const auto [hex, score] = GetMeleeBestOption(turn, action);
    action.meleeDirectionHex = hex;
    return score;
  });
}

HeroActions AIAttackAction::FilterAttackActions(const AITurn& turn) const {
  return Where(turn.possibleActions, [](const Ref<HeroAction>& action) { return action->ability->Damage() > 0; });
}

// Keeps the attacks on heroes who can shoot or cast and have no enemy next to them.
HeroActions AIAttackAction::AtFreeStandingRangedHeroes(const AITurn& turn, const HeroActions& actions) {
  return Where(actions, [&](const Ref<HeroAction>& action) {
    const Character* target = action->targetHex->GetCharacter();
    return target && FirstRangedAbility(*target) && !turn.battle.HasAdjacentEnemy(*target);
  });
}

// Damage equal to the remaining health counts as a kill: 30 against 30 passes. The damage is
// worked out for the hero as it stands, before any hex to strike from is chosen.
HeroActions AIKillAction::FilterAttackActions(const AITurn& turn) const {
  return Where(AIAttackAction::FilterAttackActions(turn), [&](const Ref<HeroAction>& action) {
    const Character* target = action->targetHex->GetCharacter();
    return target &&
           BattleActionsSystem::CalculateDamage(turn.battle, *action, *action->targetHex).damageForAffectedHero >=
               target->CurrHealth();
  });
}

HeroActions AIKillRangedEnemiesAction::FilterAttackActions(const AITurn& turn) const {
  return AtFreeStandingRangedHeroes(turn, AIKillAction::FilterAttackActions(turn));
}

// The damage of the ability is not tested here, so harmless spells pass and are left for the score
// to reject.
HeroActions AIRangedAttackAction::FilterAttackActions(const AITurn& turn) const {
  return Where(turn.possibleActions, [](const Ref<HeroAction>& action) { return action->ability->IsShotOrSpell(); });
}

HeroActions AIAttackRangedEnemiesAction::FilterAttackActions(const AITurn& turn) const {
  return AtFreeStandingRangedHeroes(turn, AIAttackAction::FilterAttackActions(turn));
}

HeroActions AIAttackClosestAction::FilterAttackActions(const AITurn& turn) const {
  const HeroActions attacks = AIAttackAction::FilterAttackActions(turn);
  // MinBy needs at least one element to choose from.
  if (attacks.empty()) return {};
  // Only the nearest target is kept. If that attack scores zero or less, the strategy declines,
  // even when a farther one would score more.
  return {
      MinBy(attacks, [&](const Ref<HeroAction>& action) { return turn.Steps(turn.Position(), *action->targetHex); })};
}

}  // namespace velmora
