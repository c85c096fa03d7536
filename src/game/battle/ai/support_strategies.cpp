/*
 * Picks the hero's best boost, heal or summons for the turn. Each GetBestAction narrows the
 * possible actions to one ability type and ranks what is left. Boosts and heals draw on the same
 * BoostAlly actions: one looks for a status to hand out and the other for negative damage, so an
 * ability with both can be weighed by each.
 */
#include "game/battle/ai/support_strategies.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// The two weights multiply. A heal of 20 on a badly hurt hero is worth 200, more than a curing
// heal of 60 on a healthier one at 180; a heal with both claims counts 30 times.
constexpr int32_t LOW_HEALTH_HEAL_WEIGHT = 10;
constexpr int32_t CURING_HEAL_WEIGHT = 3;

HeroActions ActionsOfType(const AITurn& turn, AbilityType type) {
  return Where(turn.possibleActions,
               [&](const Ref<HeroAction>& action) { return action->ability->GetAbilityType() == type; });
}

bool Cures(const CharacterBattleStatus& status, const Character& hero) {
  return Exists(hero.activeBattleStatueses, [&](const Ref<CharacterBattleStatus>& borne) {
    // Statuses tied to a location are passed over, so a heal gains no weight for negating those
    // alone.
    return !borne->IsLocationBased() && status.Negates(borne->Id());
  });
}

// Judged from the base data of the creature's kind; a single Ranged or Magic ability is enough.
bool IsRangedKind(int32_t baseId) {
  return Exists(DataLoader::GetCharactersBaseDataByID(baseId)->abilities, [](int32_t abilityId) {
    return IsContainedIn(DataLoader::LoadAbilityData().GetAbilityBaseData(abilityId)->abilityType, AbilityType::Ranged,
                         AbilityType::Magic);
  });
}

}  // namespace

Ref<HeroAction> AIBoostAllyAction::GetBestAction(const AITurn& turn) const {
  return BestAboveZero(ActionsOfType(turn, AbilityType::BoostAlly), [&](const HeroAction& action) {
    const Ability& ability = *action.ability;
    if (!ability.GetCurrentBattleStatus()) return 0;
    // A boost that reaches four heroes, one of whom already has the status, scores 3. One that
    // reaches only heroes who have it scores 0.
    return Count(
        turn.battle.AffectedCharacters(turn.player, *turn.character, ability, turn.Position(), *action.targetHex),
        [&](const Ref<Character>& ally) { return !ally->FindBattleStatus(ability.BaseData().battleStatusID); });
  });
}

Ref<HeroAction> AIHealAction::GetBestAction(const AITurn& turn) const {
  // The return type is spelled out because the branches return both int and int64_t, which a
  // lambda cannot deduce.
  return BestAboveZero(ActionsOfType(turn, AbilityType::BoostAlly), [&](const HeroAction& action) -> int64_t {
    const Character* patient = action.targetHex->GetCharacter();
    if (!patient || action.ability->Damage() >= 0) return 0;
    const auto [damage, status] = turn.GetActionPotentialDamage(action, turn.Position());
    // Healing is negative damage, so -25 becomes a worth of 25.
    int64_t worth = -damage;
    if (patient->HealthPercentage() < LOW_HEALTH) worth *= LOW_HEALTH_HEAL_WEIGHT;
    if (status && Cures(*status, *patient)) worth *= CURING_HEAL_WEIGHT;
    return worth;
  });
}

Ref<HeroAction> AISpawnAction::GetBestAction(const AITurn& turn) const {
  const HeroActions summons = ActionsOfType(turn, AbilityType::Spawn);
  // The spawn ability is dereferenced below without a check, so a turn with no summons on offer
  // has to leave first.
  if (summons.empty()) return {};
  const auto creatures = turn.character->GetAbilityByType(AbilityType::Spawn)->SpawnIDs();
  if (creatures.empty()) {
    VortisanLogger::LogError(turn.character->DisplayName() + " is missing a spawn ability");
    return {};
  }
  const auto distance = [&](const Ref<HeroAction>& action) { return turn.StepsToNearestEnemy(*action->targetHex); };
  // The first creature decides the placing for the whole summons, even when others follow it in
  // the list.
  return IsRangedKind(creatures.front()) ? MaxBy(summons, distance) : MinBy(summons, distance);
}

}  // namespace velmora
