/*
 * Works out what an ability does for its hero at this moment: damage, cooldown, accuracy, range,
 * variables and battle status. Most figures take the same path: a starting value from the shared
 * definition in baseData, growth by the level saved in data, then the hero's active effects
 * through WithEffects. Results are computed anew at each call, so they follow changes in the
 * hero's stats and effects; only the derived ability is kept once built. The hero is held by plain
 * pointer and must outlive the ability.
 */
#include "game/heroes/abilities/ability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/hex/hex.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"

namespace velmora {
namespace {

namespace Consts = GameConsts::Characters;

constexpr float SECONDS_PER_COOLDOWN_UNIT = 50;
// The share of the full cooldown that even the shortest move costs.
constexpr float MOVE_BASE_COOLDOWN_SHARE = 0.3f;

// An ability lacks a parameter when its definition gives it neither a value nor levels.
template <class UpgradeData>
bool IsPresent(const UpgradeData& parameter) {
  return parameter.startingValue != 0 || parameter.maxLevel != 0;
}

// A saved level may lie beyond a table that has since been shortened.
template <class Level>
auto ValueAtLevel(const std::vector<Level>& levels, int32_t level) -> decltype(Level::value) {
  // With three levels, a saved 5 reads entry 2 and a saved -1 reads entry 0; an empty table gives
  // zero.
  if (levels.empty()) return {};
  return levels[std::clamp(level, 0, static_cast<int32_t>(levels.size()) - 1)].value;
}

int32_t Scale(int32_t amount, float factor) { return RoundToInt(factor * static_cast<float>(amount)); }

}  // namespace

// Members are initialised in the order of their declaration, so baseData has to be declared before
// data: its lookup reads the parameter that data then moves from.
Ability::Ability(Ref<AbilityData> data, Character& abilityOwner)
    : baseData(DataLoader::LoadAbilityData().GetAbilityBaseData(data->baseId)),
      data(std::move(data)),
      hero(&abilityOwner) {
  // An id of 0 means that the ability brings no status of its own; GetCurrentBattleStatus then
  // looks to the hero's effects.
  if (baseData->battleStatusID != 0)
    nativeBattleStatusData = DataLoader::LoadBattleStatusesData().Find(baseData->battleStatusID);
  MigrateVarLevels();
}

Ability::Ability(int32_t abilityId, Character& abilityOwner) : Ability(MakeRef<AbilityData>(abilityId), abilityOwner) {}

void Ability::MigrateVarLevels() {
  std::vector<int32_t>& levels = data->varsLevels;
  const size_t varCount = baseData->varsData.size();
  if (varCount == 0 || levels.size() == varCount) return;
  if (levels.size() > varCount) {
    VortisanLogger::LogError("We've removed vars, and need to migrate: refund the player with used points");
    return;
  }
  if (!levels.empty()) VortisanLogger::LogWarning("Added new vars, migrating");
  // Saved levels keep their places and the new variables start at level 0: levels 2 and 4 with
  // three variables become 2, 4 and 0.
  levels.resize(varCount);
}

bool Ability::IsGeneralAbility(int32_t abilityId) {
  return DataLoader::LoadAbilityData().GetAbilityBaseData(abilityId)->abilityType == AbilityType::Defend;
}

float Ability::WithEffects(ParamTypes param, float baseValue) const {
  return hero->UpdateAbilityWithActiveEffects(GetAbilityType(), param, baseValue);
}

// An attack of 100 gives 1, which leaves an ability's damage unscaled.
float Ability::Power() const { return hero->Attack() / 100; }

// Healing gains half as much from attack as damage does: an attack of 300 gives a power of 3 but a
// healing multiplier of (3 - 1) * 0.5 + 1 = 2.
float Ability::HealingMultiplier() const { return (Power() - 1) * 0.5f + 1; }

// A negative starting value marks a heal. It is scaled by the gentler multiplier, passed through
// the effects and only then negated. A starting value of 0 returns at once, so no effect can give
// damage to an ability that has none.
int32_t Ability::Damage() const {
  const int32_t startingValue = baseData->damage.startingValue;
  if (startingValue == 0) return 0;
  const bool heals = startingValue < 0;
  const int32_t scaled = Scale(ProgressionSystem::AttackForAbility(startingValue, data->damageLevel),
                               heals ? HealingMultiplier() : Power());
  const int32_t amount = RoundToInt(WithEffects(ParamTypes::Damage, static_cast<float>(scaled)));
  const int32_t damage = heals ? -amount : amount;
  using Limits = std::numeric_limits<int16_t>;
  // The sum is made in 64 bits so that it cannot overflow before it is held to the 16-bit range,
  // -32768 to 32767.
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{damage} + ProgressiveDamageBonus(damage), Limits::min(), Limits::max()));
}

int32_t Ability::ProgressiveDamageBonus(int32_t damage) const {
  const int32_t attacks = hero->GetBattleActionCounter(Character::IncrementableBattleActionType::SuccessfulAttack);
  if (attacks <= 0) return 0;
  const auto effect = hero->GetActiveEffectOfType(StatModifierTypes::ProgressiveDamage);
  if (!effect) return 0;
  // Each successful attack adds the effect's percentage, up to the cap on attacks. With a power of
  // 10, three counted attacks and a damage of 200, the bonus is 0.1 * 3 * 200 = 60. It takes the
  // sign of the damage, so heals grow too.
  return Scale(damage, effect->power / 100 * static_cast<float>(std::min(attacks, MAX_SUCCESSFUL_ATTACKS_MULTIPLIER)));
}

int32_t Ability::ClassBonusDamage(const CharacterClassData& currentClassData,
                                  const CharacterClassData& otherClassData) const {
  return DamageWithClassBonus(currentClassData.EffectOnClassId(otherClassData.id, GetAbilityType()));
}

int32_t Ability::DamageWithClassBonus(CharacterClassEffectTypes effectType) const {
  switch (effectType) {
    case CharacterClassEffectTypes::Weak:
      return Scale(Damage(), Consts::CLASS_BONUS_WEAK_EFFECT);
    case CharacterClassEffectTypes::Strong:
      return Scale(Damage(), Consts::CLASS_BONUS_STRONG_EFFECT);
    default:
      return Damage();
  }
}

float Ability::Cooldown() const {
  const float upgraded = baseData->cooldown.startingValue *
                         std::pow(Consts::COOLDOWN_IMPROVEMENT_EXPONENT, static_cast<float>(data->cooldownLevel));
  // Agility divides the cooldown: 100 leaves it as it is and 200 halves it. The effects are
  // applied before the conversion to seconds, so they work on the smaller unit.
  return WithEffects(ParamTypes::Cooldown, upgraded * (100 / static_cast<float>(hero->Agility()))) *
         SECONDS_PER_COOLDOWN_UNIT;
}

float Ability::GetMovementCooldown(int32_t distance) const {
  const int32_t maxDistance = Range().max;
  // Guards the division below. Range gives a maximum of 0 while moving is blocked, and the full
  // cooldown is then the answer.
  if (maxDistance <= 0) return Cooldown();
  const float share = static_cast<float>(distance) / static_cast<float>(maxDistance);
  // The base share is paid in any case and the rest grows with distance. A move of 2 out of 5
  // costs 0.4 + 0.6 * 0.3 = 0.58 of the cooldown, and one of 5 costs all of it.
  return Cooldown() * std::clamp(share + (1 - share) * MOVE_BASE_COOLDOWN_SHARE, 0.1f, 1.0f);
}

float Ability::GetCooldown(const Hex& currHex, const Hex& targetHex) const {
  return IsMoveAbility() ? GetMovementCooldown(currHex.Distance(targetHex)) : Cooldown();
}

float Ability::Accuracy() const {
  if (!IsPresent(baseData->accuracy)) return 0;
  const float growth = std::pow(Consts::ACCURACY_EXPONENT, static_cast<float>(data->accuracyLevel));
  return WithEffects(ParamTypes::Accuracy, baseData->accuracy.startingValue * growth);
}

int32_t Ability::CriticalChance() const {
  // Comes before the forced critical hits, so an ability without this parameter stays at 0 even
  // under that effect.
  if (!IsPresent(baseData->criticalChance)) return 0;
  if (hero->HasActiveEffectOfType(StatModifierTypes::ForceCriticalHits)) return 100;
  const int32_t chance =
      ProgressionSystem::CriticalChanceForAbility(baseData->criticalChance.startingValue, data->criticalChanceLevel);
  return RoundToInt(WithEffects(ParamTypes::CriticalChance, static_cast<float>(chance)));
}

float Ability::RetaliatePower() const {
  const auto retaliation = baseData->RetaliatePower();
  if (!retaliation) return 0;
  const float percent = retaliation->startingValue +
                        Consts::RETALIATE_POWER_EFFECT_PER_LEVEL * static_cast<float>(data->retaliatePowerLevel);
  // The percentage becomes a fraction, 25 giving 0.25. A percentage of 0 skips the effects, so
  // they cannot add retaliation where there is none.
  return percent == 0 ? 0 : WithEffects(ParamTypes::RetaliatePower, percent) / 100;
}

int32_t Ability::RepeatTimes() const { return IsPresent(baseData->repeat) ? data->repeatLevel : 0; }

// The order of the cases matters: each early return settles the range before the level table and
// the effects are reached.
AbilityRange Ability::Range() const {
  if (RangeType() == AbilityRangeType::Mass) return AbilityRange::MaxRange;
  if (GetAbilityType() == AbilityType::Melee && hero->MoveAbility()) {
    AbilityRange reach = hero->MoveAbility()->Range();
    // A melee attack reaches one hex beyond the hero's move, so a move of up to 3 gives a reach of
    // 4.
    ++reach.max;
    return reach;
  }
  // Must come before the table lookup, which would clamp this marker to an ordinary level.
  if (data->rangeLevel == CUSTOM_RANGE_LEVEL) return customRange;
  if (RangeType() == AbilityRangeType::Self) return {};

  const AbilityRange defined = ValueAtLevel(baseData->range, data->rangeLevel);
  if (RangeType() == AbilityRangeType::HeroArea) return defined;
  AbilityRange range = defined;
  // Fractions are dropped, so 3.9 becomes 3, and effects cannot push the maximum below the defined
  // minimum.
  range.max = std::max(defined.min, TruncateToInt(WithEffects(ParamTypes::Range, static_cast<float>(defined.max))));
  if (IsMoveAbility()) {
    // Effects that shorten a move still leave one hex. The block is tested afterwards because it
    // has to override this floor.
    if (defined.max >= 1) range.max = std::max(range.max, 1);
    if (hero->IsAbilityBlocked(AbilityType::Move)) range.min = range.max = 0;
  }
  return range;
}

std::vector<int32_t> Ability::VarIds() const {
  std::vector<int32_t> ids;
  for (const AbilityVarData& var : baseData->varsData) ids.push_back(var.id);
  return ids;
}

const AbilityVarData* Ability::VarData(AbilityVarTypes type) const {
  const auto var = std::ranges::find(baseData->varsData, type, &AbilityVarData::type);
  return var == baseData->varsData.end() ? nullptr : &*var;
}

const AbilityVarData* Ability::VarData(int32_t varId) const {
  const auto var = std::ranges::find(baseData->varsData, varId, &AbilityVarData::id);
  return var == baseData->varsData.end() ? nullptr : &*var;
}

const AbilityVarBase* Ability::VarBase(int32_t varId) const {
  const AbilityVarData* var = VarData(varId);
  if (!var) return nullptr;
  const auto& kinds = DataLoader::LoadAbilityData().varTypes;
  const auto kind = std::ranges::find(kinds, var->type, &AbilityVarBase::id);
  return kind == kinds.end() ? nullptr : &*kind;
}

int32_t Ability::VarLevel(int32_t varId) const {
  // The variable's id doubles as its index in the saved levels, so the ids of an ability's
  // variables need to run from 0 upwards without gaps. An id outside the list reads as level 0.
  return varId >= 0 && varId < std::ssize(data->varsLevels) ? data->varsLevels[varId] : 0;
}

float Ability::VarValue(const AbilityVarData& varData) const {
  return ValueAtLevel(varData.levels, VarLevel(varData.id));
}

float Ability::VarValue(AbilityVarTypes type) const {
  const AbilityVarData* var = VarData(type);
  // Callers that are not sure of the variable should ask VarData first, which answers with null
  // instead.
  if (!var) throw std::out_of_range(Format("The ability {0} has no variable {1}", Id(), ToString(type)));
  return VarValue(*var);
}

int32_t Ability::GetVarValueAsPercentageOfHeroLevel(AbilityVarTypes type, const ExperienceHolder& originalHero) const {
  // A quarter of level 40 is 10; a quarter of level 1 rounds to 0 and is raised to 1.
  return std::max(1, Scale(originalHero.Level(), VarValue(type) / 100));
}

int32_t Ability::GetSpawnVarValue(const ExperienceHolder& originalHero) const {
  return GetVarValueAsPercentageOfHeroLevel(AbilityVarTypes::SpawnLevel, originalHero);
}

int32_t Ability::GetMaxTargetVarValue(const ExperienceHolder& originalHero) const {
  return GetVarValueAsPercentageOfHeroLevel(AbilityVarTypes::MaxTargetLevel, originalHero);
}

Ref<CharacterBattleStatus> Ability::GetCurrentBattleStatus() const {
  // The ability's own status wins over one lent by an effect. For a lent status the effect's power
  // serves as the level, cut to a whole number. Both branches build a new object at each call.
  if (nativeBattleStatusData)
    return MakeRef<CharacterBattleStatus>(nativeBattleStatusData, data->battleStatusLevel, hero);
  const auto effect = hero->GetActiveAbilityEffectOfType(GetAbilityType(), StatModifierTypes::SetAttackStatus);
  if (!effect) return {};
  return MakeRef<CharacterBattleStatus>(effect->status, TruncateToInt(effect->power), hero);
}

int32_t Ability::BattleStatusLevel() const {
  const auto status = GetCurrentBattleStatus();
  return status ? status->Level() : 0;
}

void Ability::SetBattleStatusLevel(int32_t level) {
  if (nativeBattleStatusData) {
    // Only an ability with its own status stores a level. For others a level of 0 or less is
    // ignored quietly.
    data->battleStatusLevel = level;
  } else if (level > 0) {
    VortisanLogger::LogError("Trying to set a battle status level but no battle status data");
  }
}

const Ref<Ability>& Ability::DerivedAbility() const {
  // Built at the first request and kept, with ability data of its own, so it does not share this
  // ability's levels. An id below 1 means that there is none, and the reference returned is empty.
  if (!derivedAbility && baseData->derivedAbility >= 1)
    derivedAbility = MakeRef<Ability>(baseData->derivedAbility, *hero);
  return derivedAbility;
}

}  // namespace velmora
