#pragma once

#include <cstdint>

#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/character_stats.h"

namespace velmora {

class Ability;
class Character;
struct CharacterData;

// The rules of earning and spending points. Upgrade points buy ability parameters; hero points buy stat levels.
namespace ProgressionSystem {

// Both are -1 when no more hero points are to be had.
struct Advancement {
  int32_t rank = -1;
  int32_t level = -1;

  bool operator==(const Advancement&) const = default;
};

int32_t HeroPointsPerLevel(int32_t level);
int32_t HeroPointsPerRank(int32_t rank);
int32_t UpgradePointsTotalPerCharacter(const Character& character);
int32_t HeroPointsTotalPerCharacter(const CharacterData& characterData);
// When the hero next gains hero points.
Advancement GetNextAdvancementWithHeroPoints(int32_t currentRank, int32_t currLevel);
int32_t ExperienceForKill(const Character& killed);

int32_t UpgradePointsSpentPerCharacter(const Character& character);
int32_t UpgradePointsSpentPerAbility(const Ability& ability);
int32_t HeroPointsSpentPerCharacter(const Character& character);
int32_t AmountOfSkillUpgradesPerCharacter(const Character& character);
int32_t AmountOfSkillUpgradesPerAbility(const Ability& ability);
int32_t AmountOfHeroUpgradesPerCharacter(const Character& character);
// Giving the points back is the caller's business.
void ClearPointsSpentPerCharacter(Character& character);

// The price of raising a stat or a parameter to `level`. Ranges and variables carry their own prices.
int32_t UpgradePointsCostPerLevel(int32_t level);
int32_t UpgradePointCostPerAbilityParam(AbilityParamTypes paramType, int32_t level);
// The level that a parameter with `maxUpgradeLevel` levels may reach at that rank.
int32_t GetSkillUpgradeLimit(int32_t characterRank, int32_t maxUpgradeLevel);
int32_t MaxLevelForHeroStat(CharacterStats stat);

bool HasMoreRanks(const Character& character);
bool CanRankUpCharacter(const Character& character);
bool CanUpgradeHeroStats(const Character& character);
bool CanUpgradeCharacterHeroPoints(const Character& character);
bool CanUpgradeAbility(const Character& character, const Ability& ability);
bool CanUpgradeCharacterAbilities(const Character& character);
// At least two abilities can be upgraded.
bool RecommendUpgradeCharacter(const Character& character);

// The magnitude, also for an ability that heals.
int32_t AttackForAbility(int32_t baseDamage, int32_t damageLevel);
int32_t CriticalChanceForAbility(int32_t baseCriticalChance, int32_t criticalChanceLevel);
float StatEffectPerLevel(CharacterStats stat, int32_t level);

}  // namespace ProgressionSystem
}  // namespace velmora
