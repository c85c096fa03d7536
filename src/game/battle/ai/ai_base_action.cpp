/*
 * Gathers what a strategy needs to judge one hero's turn: the possible actions, distances, and the
 * damage to expect from a given hex. The constructor fills the action list once, and strategies
 * then query the same turn. An estimate uses the real hero when the hex would leave its statuses
 * alike, and otherwise a simulated copy, so the hero itself is not moved or altered.
 */
#include "game/battle/ai/ai_base_action.h"

#include "core/collections/list_functions.h"
#include "game/battle/actions/battle_actions_system.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// Compares pairwise in order, by id and level only. The same statuses in another order count as
// different, which merely costs a needless simulation.
bool AreAlike(const Battle::Statuses& a, const Battle::Statuses& b) {
  return std::ranges::equal(
      a, b, [](const auto& x, const auto& y) { return x->Id() == y->Id() && x->Level() == y->Level(); });
}

// The same action by a throw-away copy of its hero, who bears the statuses of another hex.
HeroAction Simulate(const HeroAction& action, const Battle::Statuses& positionStatuses) {
  constexpr auto ATTACKS = Character::IncrementableBattleActionType::SuccessfulAttack;
  const Character& hero = *action.hero;
  HeroAction simulated = action;
  simulated.hero = hero.Copy();
  Character& copy = *simulated.hero;
  // Position, statuses and the attack counter are set by hand on the copy, so that it matches the
  // hero before the other hex is applied.
  copy.mapPosition = hero.mapPosition;
  copy.activeBattleStatueses = hero.activeBattleStatueses;
  // Attacks beyond the maximum multiplier are not replayed, which also bounds the loop.
  const int32_t attacks = std::min(hero.GetBattleActionCounter(ATTACKS), Ability::MAX_SUCCESSFUL_ATTACKS_MULTIPLIER);
  for (int32_t counted = 0; counted < attacks; ++counted) copy.IncrementBattleActionCounter(ATTACKS);
  // This must follow the assignment of activeBattleStatueses, which would otherwise overwrite its
  // effect.
  copy.RefreshCharacterPositionBattleStatuses(positionStatuses);
  // The ability is looked up on the copy, so that the estimate works with the copy's ability and
  // not the real hero's.
  simulated.ability = copy.FindAbility(action.ability->Id());
  return simulated;
}

Ref<CharacterBattleStatus> StatusGained(const HeroActionResult& result, const Character* target) {
  const Ref<CharacterBattleStatus>& status = result.affectedHeroBattleEffect;
  if (!status || !target || target->IsImmuneToStatus(status->Id())) return {};
  // Only the added turns count: a status of 3 turns on a target with 2 left is worth 1. The
  // difference can be zero or negative.
  if (const auto* borne = target->FindBattleStatus(status->Id())) status->remainingDuration -= borne->remainingDuration;
  return status;
}

}  // namespace

AITurn::AITurn(const Battle& battle, BattlePlayer& player, Ref<Character> hero)
    : battle(battle), player(player), character(std::move(hero)) {
  const HeroRange range = battle.GetHeroRange(*character);
  for (const auto& [hex, abilities] : range.Entries()) {
    for (const Ref<Ability>& ability : abilities)
      possibleActions.push_back(MakeRef<HeroAction>(&player, character, hex, ability));
  }
}

BattleHex& AITurn::Position() const { return *character->mapPosition; }

int32_t AITurn::Steps(const BattleHex& from, const BattleHex& to) const {
  return battle.GetMinPathDistanceForEstimates(from, to);
}

int32_t AITurn::StepsToNearestEnemy(const BattleHex& from) const {
  // Remains the result when there are no enemies.
  int32_t nearest = ShortestPaths::UNREACHABLE;
  for (const Ref<Character>& enemy : battle.GetEnemyHeroes(player))
    nearest = std::min(nearest, Steps(from, *enemy->mapPosition));
  return nearest;
}

PotentialDamage AITurn::GetActionPotentialDamage(const HeroAction& action, BattleHex& sourceHex) const {
  // Copying a hero is the dear part, and most hexes change nothing about one.
  std::optional<HeroAction> simulated;
  if (&sourceHex != &Position()) {
    const auto statuses = battle.GetAllStatusesAffectingHeroPosition(player, *character, sourceHex);
    if (!AreAlike(statuses, battle.GetAllStatusesAffectingHeroPosition(player, *character, Position())))
      simulated = Simulate(action, statuses);
  }
  // The optional is declared outside the block above so that this reference stays valid to the end
  // of the method.
  const HeroAction& estimated = simulated ? *simulated : action;

  BattleHex& target = *action.targetHex;
  const HeroActionResult result = BattleActionsSystem::CalculateDamage(battle, estimated, target);
  PotentialDamage potential{result.damageForAffectedHero, StatusGained(result, target.GetCharacter())};
  if (action.ability->RangeType() != AbilityRangeType::Single) {
    // One is subtracted because the target hex is already counted above. With three characters
    // affected, 20 damage at the target and 10 beside it, the total is 20 + 2 * 10 = 40. The side
    // damage is worked out once, against the target, and multiplied, so it is an estimate and not
    // a sum over each character.
    const int32_t others = Count(battle.AffectedCharacters(player, *character, *action.ability, sourceHex, target)) - 1;
    potential.damage +=
        others * BattleActionsSystem::CalculateDamage(battle, estimated, target, {.isActionTargetHex = false})
                     .damageForAffectedHero;
  }
  return potential;
}

// The first match in the order of the hero's ability list.
const Ability* AIBaseAction::FirstRangedAbility(const Character& hero) {
  return Find(hero.Abilities(), [](const Ref<Ability>& ability) { return ability->IsShotOrSpell(); }).Get();
}

}  // namespace velmora
