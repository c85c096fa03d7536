/*
 * Turns base data into the numbers a hero fights with. A stat starts from its base value, is
 * scaled by trained levels and by level, rank and ascension, and then takes the summed stat
 * effects. Maximum health has its own path, which can also be asked about another level or rank.
 * Power is a separate estimate, in which each helper changes one running value, so the order of
 * the calls in Power affects the result.
 */
#include "game/heroes/character.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/math/mathf.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/i_player.h"

namespace velmora {
namespace {

namespace PowerConsts = GameConsts::Characters::Power;

int32_t RoundToAtLeastOne(float value) { return std::max(1, RoundToInt(value)); }

// Zero steps give a factor of 1, so a hero of rank 1 and level 1 gets no growth from either.
float Grow(float factor, int32_t steps) { return std::pow(factor, static_cast<float>(steps)); }

// Each step of a hero's power takes the running value and changes it in place.
void AddPowerPointsPerUpgradePoints(const Character& hero, float& power) {
  power *= Grow(PowerConsts::SKILL_UPGRADE_EXP, ProgressionSystem::AmountOfSkillUpgradesPerCharacter(hero));
}

void AddPowerPointsPerHeroPoints(const Character& hero, float& power) {
  power *= Grow(PowerConsts::STAT_UPGRADE_EXP, ProgressionSystem::AmountOfHeroUpgradesPerCharacter(hero));
  power *= Grow(PowerConsts::RANK_EXP, hero.Rank() - 1);
  power *= Grow(PowerConsts::LEVEL_EXP, hero.Level() - 1);
  power *= Grow(PowerConsts::ASCEND_EXP, hero.AscensionLevel());
}

void AddPowerPointsPerEquippedArtifacts(const Character& hero, float& power) {
  int32_t artifactsPower = 0;
  for (const auto& [position, artifact] : hero.EquippedArtifacts()) artifactsPower += artifact->Power();
  // Added after the hero's growth factors, so artifacts are not multiplied by level or rank.
  power += static_cast<float>(artifactsPower);
}

void AddPowerPointsPerOverworldStatuses(const Character& hero, float& power) {
  // The differences are summed before use: 0.1 and 0.2 multiply power by 1.3, not by 1.1 and then
  // 1.2.
  float powerDiff = 0;
  for (const auto& status : hero.ActiveOverworldStatuses()) powerDiff += status->PowerDiff();
  power *= 1 + powerDiff;
}

void AddPowerPointsPerStatusProvider(const Character& hero, float& power) {
  // A hero without a player keeps its power unchanged.
  if (const auto& player = hero.GetPlayer()) player->AdjustPowerByStatuses(hero, power);
}

}  // namespace

// The enum number is the index, and at() throws when the list is too short.
int32_t Character::StatLevel(CharacterStats stat) const { return data->statLevels.at(static_cast<size_t>(stat)); }

int32_t Character::GetStatValue(float baseValue, CharacterStats stat) const {
  const float trained = ProgressionSystem::StatEffectPerLevel(stat, StatLevel(stat)) * baseValue;
  const float tiered = CharacterProgressionConfig::ApplyModifiersForStat(*this, stat, trained);
  // Unlike elsewhere, the flat bonus is not multiplied by the percentage.
  const ModifierSums effects = SumStatEffects(stat);
  // With a tiered value of 100, a bonus of 10 and 20 percent this gives 130; applying the
  // percentage to the bonus as well would give 132.
  return RoundToAtLeastOne(tiered + (effects.add + tiered * effects.mult / 100));
}

int32_t Character::GetStatValueByType(CharacterStats statType) const {
  switch (statType) {
    case CharacterStats::Strength:
      return GetStatValue(baseData->power, statType);
    case CharacterStats::Defense:
      return GetStatValue(baseData->defense, statType);
    case CharacterStats::Vitality:
      return GetStatValue(static_cast<float>(baseData->health), statType);
    case CharacterStats::Agility:
      return GetStatValue(static_cast<float>(baseData->agility), statType);
  }
  // Reached only by a number outside the enum.
  throw std::out_of_range("statType");
}

float Character::Attack() const { return static_cast<float>(GetStatValueByType(CharacterStats::Strength)); }
float Character::Defense() const { return static_cast<float>(GetStatValueByType(CharacterStats::Defense)); }
int32_t Character::Agility() const { return GetStatValueByType(CharacterStats::Agility); }
int32_t Character::BaseHp() const { return baseData->health; }

float Character::UpdateHeroStatWithActiveEffects(CharacterStats stat, float baseValue) const {
  const ModifierSums effects = SumStatEffects(stat);
  return StatModifier::GetModifiedValue(baseValue, effects.add, effects.mult);
}

// Leaves out the stat effects, which CalculateMaxHealth applies to the rounded result.
int32_t Character::MaxHealthForCharacter(int32_t baseHP, int32_t vitalityLevel, const IPerTierCharacterData& tiers) {
  const float tiered =
      CharacterProgressionConfig::ApplyModifiersForStat(tiers, CharacterStats::Vitality, static_cast<float>(baseHP));
  return RoundToInt(tiered * ProgressionSystem::StatEffectPerLevel(CharacterStats::Vitality, vitalityLevel));
}

int32_t Character::CalculateMaxHealth(const IPerTierCharacterData& tiers) const {
  const int32_t health = MaxHealthForCharacter(BaseHp(), StatLevel(CharacterStats::Vitality), tiers);
  return RoundToAtLeastOne(UpdateHeroStatWithActiveEffects(CharacterStats::Vitality, static_cast<float>(health)));
}

// Level, rank and ascension may differ from the hero's own, while Vitality and effects stay
// current. The level-up code uses this to find the maximum one level lower.
int32_t Character::CalculateMaxHealth(int32_t level, int32_t rank, int32_t ascensionLevel) const {
  return CalculateMaxHealth(SimplePerTierCharacterData(level, rank, ascensionLevel));
}

void Character::UpdateVitalityLevel(int32_t addedValue) {
  // Taken before the level changes, so the hero keeps the same missing amount: 70 of 100 becomes
  // 90 of 120.
  const int32_t missingHealth = MissingHealth();
  data->statLevels.at(static_cast<size_t>(CharacterStats::Vitality)) += addedValue;
  SetCurrHealth(MaxHealth() - missingHealth);
}

float Character::BasePower() const { return baseData->baseXpMultiplier * PowerConsts::POWER_INDICATION_MULTIPLIER; }

int32_t Character::Power() const {
  float power = BasePower();
  AddPowerPointsPerUpgradePoints(*this, power);
  AddPowerPointsPerHeroPoints(*this, power);
  AddPowerPointsPerEquippedArtifacts(*this, power);
  AddPowerPointsPerOverworldStatuses(*this, power);
  AddPowerPointsPerStatusProvider(*this, power);
  return RoundToAtLeastOne(power);
}

void Character::PrecalculateOneDistanceMovementCoolDown() {
  // Without a movement ability the earlier value stays.
  if (const auto& move = MoveAbility()) precalculatedMovementCooldown = move->GetMovementCooldown(1);
}

}  // namespace velmora
