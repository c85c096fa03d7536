/*
 * Answers questions about the modifiers acting on a hero by walking them all and filtering.
 * ForEachActiveEffect is the single walk, over battle and overworld statuses, artifacts, scenery
 * and the owning player's global effects. FindActiveEffect and SumActiveEffects build on it, and
 * the public queries supply the conditions. The walks share the globalEffects buffer, so a visitor
 * must not start another walk, and results that outlive one are handed out as copies.
 */
#include "game/heroes/character.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/player/i_player.h"

namespace velmora {

// Battles read effects many thousand times, so the walk visits them where they lie and builds no list.
template <class Visitor>
void Character::ForEachActiveEffect(Visitor visit) const {
  UpdateWithViewingContextIfNeeded();
  const auto visitAll = [&](std::span<const StatModifier> effects) {
    for (const StatModifier& effect : effects) visit(effect);
  };
  // The order of sources decides which effect FindActiveEffect returns: battle statuses come
  // before overworld ones, then artifacts, scenery and the player's effects.
  for (const auto& status : activeBattleStatueses) visitAll(status->Effects());
  for (const auto& status : activeOverworldStatueses) visitAll(status->Effects());
  for (const auto& [position, artifact] : equippedArtifacts) visitAll(artifact->modifiers);
  if (overworldScenaryStatus) visitAll(overworldScenaryStatus->Effects());
  if (const IPlayer* owner = player.Get()) {
    // The buffer is reused from walk to walk, which ends the life of pointers to its earlier
    // contents. It is filled completely before being visited, so pointers taken during this walk
    // stay good after it.
    globalEffects.clear();
    owner->AddValidStatuses(*this, globalEffects);
    visitAll(globalEffects);
  }
}

// The answer is valid until the next walk.
template <class Predicate>
const StatModifier* Character::FindActiveEffect(Predicate matches) const {
  const StatModifier* first = nullptr;
  ForEachActiveEffect([&](const StatModifier& effect) {
    // The walk cannot be stopped early, so later matches are passed over to keep the first.
    if (!first && matches(effect)) first = &effect;
  });
  return first;
}

// Gathers the additive and multiplying parts of all matching effects, so that callers can apply
// them to a base value in one go.
template <class Predicate>
ModifierSums Character::SumActiveEffects(Predicate matches) const {
  ModifierSums sums;
  ForEachActiveEffect([&](const StatModifier& effect) {
    if (matches(effect)) effect.UpdateCalcNumbers(sums);
  });
  return sums;
}

namespace {

auto OfType(StatModifierTypes type) {
  // Captures by value, since the returned condition outlives this call's parameters.
  return [=](const StatModifier& effect) { return effect.type == type; };
}

auto OnAbility(StatModifierTypes type, AbilityType abilityType) {
  return [=](const StatModifier& effect) { return effect.type == type && effect.CoversAbilityType(abilityType); };
}

auto OnAbilityParam(StatModifierTypes type, AbilityType abilityType, AbilityParamTypes param) {
  return
      [=](const StatModifier& effect) { return effect.abilityParam == param && OnAbility(type, abilityType)(effect); };
}

// Detaches the answer from its source, which may be the shared buffer that the next walk clears.
// No match becomes an empty optional.
std::optional<StatModifier> CopyOf(const StatModifier* effect) {
  return effect ? std::optional(*effect) : std::nullopt;
}

}  // namespace

ModifierSums Character::SumStatEffects(CharacterStats stat) const {
  return SumActiveEffects([=](const StatModifier& effect) { return effect.DoesAffectCharacterStat(stat); });
}

bool Character::HasActiveEffectOfType(StatModifierTypes type) const { return FindActiveEffect(OfType(type)); }

std::optional<StatModifier> Character::GetActiveEffectOfType(StatModifierTypes type) const {
  return CopyOf(FindActiveEffect(OfType(type)));
}

std::optional<StatModifier> Character::GetActiveAbilityEffectOfType(AbilityType abilityType,
                                                                    StatModifierTypes type) const {
  return CopyOf(FindActiveEffect(OnAbility(type, abilityType)));
}

std::optional<StatModifier> Character::GetOverworldEffectsOfType(StatModifierTypes type) const {
  const StatModifier* strongest = nullptr;
  ForEachActiveEffect([&](const StatModifier& effect) {
    // Compares across every source of the walk, battle statuses included. Ties keep the earlier
    // effect: of powers 5, 8 and 8, the first 8 is returned.
    if (effect.type == type && (!strongest || effect.power > strongest->power)) strongest = &effect;
  });
  return CopyOf(strongest);
}

bool Character::IsAbilityBlocked(AbilityType abilityType) const {
  return FindActiveEffect(OnAbility(StatModifierTypes::BlockAbilityUsage, abilityType));
}

float Character::UpdateAbilityWithActiveEffects(AbilityType abilityType, AbilityParamTypes paramType,
                                                float baseValue) const {
  const ModifierSums sums = SumActiveEffects(OnAbilityParam(StatModifierTypes::Ability, abilityType, paramType));
  return StatModifier::GetModifiedValue(baseValue, sums.add, sums.mult);
}

float Character::UpdateDamageRecievedWithActiveEffects(AbilityType abilityType, float baseValue) const {
  const ModifierSums sums =
      SumActiveEffects(OnAbilityParam(StatModifierTypes::CounterAbility, abilityType, AbilityParamTypes::Damage));
  return StatModifier::GetModifiedValue(baseValue, sums.add, sums.mult);
}

std::vector<StatModifier> Character::GetSubModifiersForAbilityParam(AbilityParamTypes paramType) const {
  std::vector<StatModifier> counters;
  // Only defence is split into parts; other parameters get an empty list.
  if (paramType != AbilityParamTypes::HeroDefense) return counters;
  for (const AbilityType attackKind : {AbilityType::Magic, AbilityType::Melee, AbilityType::Ranged}) {
    std::optional<StatModifier> summed;
    ForEachActiveEffect([&](const StatModifier& effect) {
      if (!OnAbility(StatModifierTypes::CounterAbility, attackKind)(effect)) return;
      if (summed) {
        // Only the power is summed, and the other fields stay those of the first match. If one
        // effect of power 10 counters magic and melee and another of 5 counters melee, the result
        // is magic 10 and melee 15, with no ranged entry.
        summed->power += effect.power;
      } else {
        summed = effect;
      }
    });
    if (!summed) continue;
    // The part of the defence against this kind alone: an effect that counters several kinds counts towards each, and
    // the part names only its own, or each part would read as the whole effect.
    summed->abilityTypes = {attackKind};
    counters.push_back(*summed);
  }
  return counters;
}

Character::Statuses Character::GetArtifactBasedStatuses() const {
  Statuses statuses;
  ForEachActiveEffect([&](const StatModifier& effect) {
    if (effect.type != StatModifierTypes::SetOwnerStatus) return;
    // The effect names the status by id, and its power is cut to a whole number, so 2.9 passes 2.
    // The new statuses are only returned, not added to the hero's active lists.
    statuses.push_back(MakeRef<CharacterBattleStatus>(effect.status, TruncateToInt(effect.power), nullptr,
                                                      StatusOriginTypes::Artifact));
  });
  return statuses;
}

std::vector<int32_t> Character::Immunities() const {
  std::vector<int32_t> statusIds = baseData->immunities;
  ForEachActiveEffect([&](const StatModifier& effect) {
    // Checking against the growing list keeps out repeats: base immunity 3 with effects for 3, 7
    // and 7 gives 3 and 7.
    if (effect.type == StatModifierTypes::ImmuneToStatus && !Contains(statusIds, effect.status))
      statusIds.push_back(effect.status);
  });
  return statusIds;
}

bool Character::IsImmuneToStatus(int32_t statusId) const {
  const auto grantsImmunity = [=](const StatModifier& effect) {
    return effect.type == StatModifierTypes::ImmuneToStatus && effect.status == statusId;
  };
  // The walk comes last so that the cheaper checks can spare it. Dynamic battle objects resist
  // every status, which the Immunities list does not show, so ask here about a particular one.
  return IsDynamicBattleObject() || Contains(baseData->immunities, statusId) || FindActiveEffect(grantsImmunity);
}

bool Character::IsImmuneToAbilityDamage(AbilityDamageType abilityDamageType) const {
  const auto grantsImmunity = [=](const StatModifier& effect) {
    return effect.type == StatModifierTypes::ImmuneToAbilityDamageType && effect.abilityDamageType == abilityDamageType;
  };
  // Dynamic battle objects get no blanket immunity to damage types; they need a base entry or an
  // effect like other heroes.
  return Contains(baseData->abilityDamageImmunities, abilityDamageType) || FindActiveEffect(grantsImmunity);
}

}  // namespace velmora
