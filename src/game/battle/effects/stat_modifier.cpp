/*
 * Applies stat modifiers to numbers, classes them as buffs or nerfs, and tells what a modifier
 * touches. A value changes in two stages: GetAddAndMultValues sums up the whole list, then a
 * GetModifiedValue overload applies the sums to the base once. A single modifier takes the same
 * route as a list of one. GetPowerAffectedByOwner lets the owner's counter effect alter the power
 * before scaling it. BuffOrNerfEffect goes by type, and for abilities by abilityParam, to a fixed
 * answer or a judgement by sign or status.
 */
#include "game/battle/effects/stat_modifier.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/data_loader.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {
namespace {

// A power of 0 is neither. With aboveZeroIsPositive false the sign is turned round: a Cooldown
// power of -1 is a buff, 1 a nerf.
BuffOrNerf JudgeBySign(float power, bool aboveZeroIsPositive) {
  if (power == 0) return BuffOrNerf::None;
  return (power > 0) == aboveZeroIsPositive ? BuffOrNerf::Buff : BuffOrNerf::Nerf;
}

BuffOrNerf JudgeStatus(int32_t statusId) {
  const auto status = DataLoader::LoadBattleStatusesData().Find(statusId);
  // An unknown id counts as a nerf, like a status that is not good.
  return status && status->isGood ? BuffOrNerf::Buff : BuffOrNerf::Nerf;
}

BuffOrNerf JudgeAbilityModifier(const StatModifier& modifier) {
  using enum AbilityParamTypes;
  switch (modifier.abilityParam) {
    case Damage:
    case CriticalChance:
    case Range:
    case Var:
    case HeroPower:
    case HeroDefense:
    case HeroVitality:
    case HeroAgility:
    case HeroScenaryEffect:
    case ClassBonus:
    case RetaliatePower:
    case OverworldAbility:
    case RepeatTimes:
    case OverworldStatus:
    case Accuracy:
      return JudgeBySign(modifier.power, true);
    case Cooldown:
      return JudgeBySign(modifier.power, false);
    case BattleStatus:
      return JudgeStatus(modifier.status);
    default:
      return BuffOrNerf::None;
  }
}

}  // namespace

ModifierSums StatModifier::GetAddAndMultValues(std::span<const StatModifier> modifiers) {
  ModifierSums sums;
  for (const StatModifier& modifier : modifiers) modifier.UpdateCalcNumbers(sums);
  return sums;
}

float StatModifier::GetModifiedValue(float baseValue, std::span<const StatModifier> modifiers) {
  const ModifierSums sums = GetAddAndMultValues(modifiers);
  return GetModifiedValue(baseValue, sums.add, sums.mult);
}

float StatModifier::GetModifiedValue(float baseValue, bool diffOnly) const {
  const float modified = GetModifiedValue(baseValue, std::span(this, 1));
  // If a base of 10 becomes 12, diffOnly gives 2.
  return diffOnly ? modified - baseValue : modified;
}

float StatModifier::GetPowerAffectedByOwner(const Character* owner, bool isTextDisplay) const {
  // Without an owner there is no health to scale by, so even ChangeHealthPercent returns its plain
  // power.
  if (!owner) return power;
  const float countered = UpdatePowerWithCounterEffects(*owner, power);
  if (type != StatModifierTypes::ChangeHealthPercent) return countered;
  // A countered power of 0.25 is shown as 25; otherwise, for an owner with a MaxHealth of 200, it
  // yields 50.
  return isTextDisplay ? static_cast<float>(RoundToInt(countered * 100))
                       : countered * static_cast<float>(owner->MaxHealth());
}

float StatModifier::UpdatePowerWithCounterEffects(const Character& owner, float currentPower) const {
  const auto counteredAbility = CounterAbilityForStatModifier();
  if (!counteredAbility) return currentPower;
  const auto counter = owner.GetActiveAbilityEffectOfType(*counteredAbility, StatModifierTypes::CounterAbility);
  // The counter effect is itself a modifier and takes the power as its base value.
  // GetModifiedValue looks for no counters, so a counter cannot be countered in turn.
  return counter ? counter->GetModifiedValue(currentPower, false) : currentPower;
}

std::optional<AbilityType> StatModifier::CounterAbilityForStatModifier() const {
  if (type == StatModifierTypes::ChangeHealth || type == StatModifierTypes::ChangeHealthPercent)
    return AbilityType::BoostAlly;
  return std::nullopt;
}

bool StatModifier::DoesSetStatus() const {
  return type == StatModifierTypes::SetAttackStatus || type == StatModifierTypes::SetOwnerStatus;
}

bool StatModifier::DoesAffectsOverworld() const {
  using enum StatModifierTypes;
  // Relies on the order of StatModifierTypes: an enumerator placed between OverworldWalkSpeed and
  // OverworldGoldCollect counts as overworld, while OverworldLightRange needs its own test.
  return (type >= OverworldWalkSpeed && type <= OverworldGoldCollect) || type == OverworldLightRange;
}

bool StatModifier::DoesAffectAbilityParam(const Ability& ability, std::optional<AbilityParamTypes> param) const {
  // Without a param, any ability stat for this ability type will do. An empty abilityTypes covers
  // no ability.
  return IsAbilityStat() && CoversAbilityType(ability.GetAbilityType()) && (!param || param == abilityParam);
}

bool StatModifier::CoversAbilityType(AbilityType abilityType) const {
  return std::ranges::find(abilityTypes, abilityType) != abilityTypes.end();
}

BuffOrNerf StatModifier::BuffOrNerfEffect() const {
  using enum StatModifierTypes;
  switch (type) {
    case Hero:
    case ChangeHealth:
    case ChangeHealthPercent:
    case OverworldWalkSpeed:
    case OverworldViewRange:
    case OverworldSailSpeed:
    case OverworldGoldCollect:
    case BattleGoldCollect:
    case BattleXPCollect:
    case OverworldLightRange:
      return JudgeBySign(power, true);
    // Judged the other way round: a negative power is the buff.
    case CounterAbility:
      return JudgeBySign(power, false);
    case Ability:
      return JudgeAbilityModifier(*this);
    case SetOwnerStatus:
      return JudgeStatus(status);
    case BlockRetaliate:
    case BlockAbilityUsage:
      return BuffOrNerf::Nerf;
    case ForceCriticalHits:
    case ImmuneToRanged:
    // A buff whatever the status is, unlike SetOwnerStatus, which is judged by its status.
    case SetAttackStatus:
    case ImmuneToStatus:
    case ChanceToBlockEnemyAttack:
    case ImmuneToAbilityDamageType:
      return BuffOrNerf::Buff;
    default:
      return BuffOrNerf::None;
  }
}

bool StatModifier::EqualsExceptPower(const StatModifier& other) const {
  StatModifier withSamePower = other;
  // Evens out the power in the copy, so that the comparison rests on the other fields.
  withSamePower.power = power;
  return *this == withSamePower;
}

void StatModifier::Fields(Archive& a) {
  a("type", type);
  a("power", power);
  a("calc", calc);
  a("abilityTypes", abilityTypes);
  a("abilityParam", abilityParam);
  a("characterStat", characterStat);
  a("status", status);
  a("abilityDamageType", abilityDamageType);
}

}  // namespace velmora
