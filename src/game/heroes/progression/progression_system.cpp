/*
 * Works out what a hero's points have bought, what the next level of a stat or parameter costs and
 * whether the hero can take it. The levels live in the character and its abilities; nothing is
 * cached here, and only ClearPointsSpentPerCharacter changes them. Spent totals are recomputed
 * from those levels, so the totals and the single-step prices must agree on what a level costs.
 * The ability checks combine three limits: the parameter's own last level, the cap set by the
 * hero's rank and the points at hand.
 */
#include "game/heroes/progression/progression_system.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/progression/experience_config.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace ProgressionSystem {
namespace {

namespace Config = CharacterProgressionConfig;
namespace Consts = GameConsts::Characters;

// The price of levels 1, 2 and so on; the last entry is the price of every further level.
constexpr int32_t BATTLE_STATUS_COSTS[] = {6, 8, 10, 12};
constexpr int32_t REPEAT_COSTS[] = {10, 14};

// Level n reads entry n - 1, and levels past the table read its last entry: with four prices,
// level 6 gives index min(6, 4) - 1 = 3. Levels below 1 must be caught first, as a negative one
// would turn into a huge size_t and be charged the last price.
int32_t CostFromTable(std::span<const int32_t> costs, int32_t level) {
  return level < 1 ? 0 : costs[std::min<size_t>(level, costs.size()) - 1];
}

// The sum 1 + 2 + ... + level, so level 3 costs 6 in total. This equals the steps priced by
// UpgradePointsCostPerLevel only while UPGRADE_POINTS_COST_PER_LEVEL is 1.
int32_t TriangularCost(int32_t level) { return level * (level + 1) / 2; }

// Adds up the single-step prices from level 1: battle status level 5 comes to 6 + 8 + 10 + 12 + 12
// = 48. Level 0 costs nothing.
int32_t CostUpToLevel(AbilityParamTypes param, int32_t level) {
  int32_t total = 0;
  for (int32_t step = 1; step <= level; ++step) total += UpgradePointCostPerAbilityParam(param, step);
  return total;
}

// Both ends are inclusive. A `last` beyond the list is cut off at its end, and one below `first`
// gives 0.
template <class Level>
int32_t CostOfEntries(const std::vector<Level>& levels, int32_t first, int32_t last) {
  int32_t total = 0;
  for (int32_t i = first; i <= last && i < std::ssize(levels); ++i) total += levels[i].cost;
  return total;
}

// A custom range was never bought.
int32_t BoughtRangeLevel(const Ability& ability) {
  const int32_t level = ability.Data().rangeLevel;
  return level > std::ssize(ability.BaseData().range) ? 0 : level;
}

int32_t SumOverAbilities(const Character& character, int32_t (*value)(const Ability&)) {
  int32_t total = 0;
  for (const auto& ability : character.Abilities()) total += value(*ability);
  return total;
}

// Each ability is tested against the hero's whole point balance, so two can count even when the
// points pay for only one of them.
int32_t CountUpgradableAbilities(const Character& character) {
  return static_cast<int32_t>(std::ranges::count_if(
      character.Abilities(), [&](const auto& ability) { return CanUpgradeAbility(character, *ability); }));
}

}  // namespace

int32_t HeroPointsPerLevel(int32_t level) { return Config::GetLevelConfig(level).heroPointsGained; }
int32_t HeroPointsPerRank(int32_t rank) { return Config::GetRankConfig(rank).heroPointsGained; }
int32_t ExperienceForKill(const Character& killed) { return ExperienceConfig::ExpFromCharacter(killed); }

// Points earned over the hero's tiers, spent or not; subtracting the unspent balance gives what
// was spent.
int32_t UpgradePointsTotalPerCharacter(const Character& character) {
  return Config::SumForCharacter(character, [](const CharacterPerTierConfig& tier) { return tier.skillPointsGained; });
}

int32_t HeroPointsTotalPerCharacter(const CharacterData& characterData) {
  return Config::SumForCharacter(characterData,
                                 [](const CharacterPerTierConfig& tier) { return tier.heroPointsGained; });
}

// Walks up one level at a time from the one after `currLevel` and stops at the first level or rank
// that grants a hero point. The rank rises when the level passes the rank's last one, and the new
// rank's own grant is looked at before the level's.
Advancement GetNextAdvancementWithHeroPoints(int32_t currentRank, int32_t currLevel) {
  for (int32_t level = currLevel + 1; level <= Consts::PLAYER_MAX_LEVEL; ++level) {
    if (level > Config::GetRankConfig(currentRank).maxLevel) {
      ++currentRank;
      if (HeroPointsPerRank(currentRank) >= 1) return {currentRank, level};
    }
    // Here the level is counted within its rank, starting at 1: with a baseLevel of 11, level 13
    // is returned as 3.
    if (HeroPointsPerLevel(level) >= 1) return {currentRank, level - Config::GetRankConfig(currentRank).baseLevel + 1};
  }
  return {};
}

int32_t UpgradePointsSpentPerCharacter(const Character& character) {
  return SumOverAbilities(character, UpgradePointsSpentPerAbility);
}

// Rebuilds the total from the current levels, using the pricing that fits each parameter:
// triangular sums, step tables or the prices carried by the entries themselves.
int32_t UpgradePointsSpentPerAbility(const Ability& ability) {
  const AbilityData& levels = ability.Data();
  const AbilityBaseData& definition = ability.BaseData();
  int32_t spent = TriangularCost(levels.damageLevel) + TriangularCost(levels.cooldownLevel) +
                  TriangularCost(levels.accuracyLevel) + TriangularCost(levels.criticalChanceLevel);
  // Starts at entry 1, so the entry for range level 0 is not charged. The variables below start at
  // entry 0 and do include its price.
  spent += CostOfEntries(definition.range, 1, BoughtRangeLevel(ability));
  if (ability.HasNativeBattleStatus())
    spent += CostUpToLevel(AbilityParamTypes::BattleStatus, ability.BattleStatusLevel());
  if (definition.RetaliatePower()) spent += TriangularCost(levels.retaliatePowerLevel);
  spent += CostUpToLevel(AbilityParamTypes::RepeatTimes, ability.RepeatTimes());
  for (const AbilityVarData& var : definition.varsData) spent += CostOfEntries(var.levels, 0, ability.VarLevel(var.id));
  return spent;
}

int32_t HeroPointsSpentPerCharacter(const Character& character) {
  int32_t spent = 0;
  for (const int32_t level : character.Data()->statLevels) spent += TriangularCost(level);
  return spent;
}

// Counts levels rather than points: a damage level of 3 adds 3 here but 6 to the points spent.
int32_t AmountOfSkillUpgradesPerCharacter(const Character& character) {
  return SumOverAbilities(character, AmountOfSkillUpgradesPerAbility);
}

int32_t AmountOfSkillUpgradesPerAbility(const Ability& ability) {
  const AbilityData& levels = ability.Data();
  int32_t steps = levels.damageLevel + levels.cooldownLevel + levels.accuracyLevel + levels.criticalChanceLevel +
                  BoughtRangeLevel(ability) + levels.battleStatusLevel + levels.retaliatePowerLevel +
                  levels.repeatLevel;
  for (const AbilityVarData& var : ability.BaseData().varsData) steps += ability.VarLevel(var.id);
  return steps;
}

int32_t AmountOfHeroUpgradesPerCharacter(const Character& character) {
  const std::vector<int32_t>& levels = character.Data()->statLevels;
  return std::reduce(levels.begin(), levels.end());
}

// Stat levels are zeroed in place, so the list keeps its size. Anything that needs the spent
// totals must read them before this call, because they are derived from the levels cleared here.
void ClearPointsSpentPerCharacter(Character& character) {
  std::ranges::fill(character.Data()->statLevels, 0);
  for (const auto& ability : character.Abilities()) ability->Data().ClearAll();
}

int32_t UpgradePointsCostPerLevel(int32_t level) { return level * Consts::UPGRADE_POINTS_COST_PER_LEVEL; }

int32_t UpgradePointCostPerAbilityParam(AbilityParamTypes paramType, int32_t level) {
  switch (paramType) {
    case AbilityParamTypes::BattleStatus:
      return CostFromTable(BATTLE_STATUS_COSTS, level);
    case AbilityParamTypes::RepeatTimes:
      return CostFromTable(REPEAT_COSTS, level);
    default:
      return UpgradePointsCostPerLevel(level);
  }
}

// Below the last rank the cap depends on how many levels the parameter has. At rank 3 a parameter
// with 3 levels may reach (3 - 1) / 2 = 1, one with 5 levels 3, and one with 12 levels 6. The
// result is not clamped to `maxUpgradeLevel`, so callers have to test that limit themselves. An
// unsupported count is logged and left uncapped.
int32_t GetSkillUpgradeLimit(int32_t characterRank, int32_t maxUpgradeLevel) {
  if (characterRank >= Consts::MAX_RANK) return maxUpgradeLevel;
  if (maxUpgradeLevel <= 3) return (characterRank - 1) / 2;
  if (maxUpgradeLevel <= 5) return characterRank;
  if (maxUpgradeLevel <= 12) return 2 * characterRank;
  VortisanLogger::LogReportedError(
      Format("GetSkillUpgradeLimit: maxUpgradeLevel is not supported ({0})", maxUpgradeLevel));
  return maxUpgradeLevel;
}

int32_t MaxLevelForHeroStat(CharacterStats) { return Consts::EvolutionValues::MAX_LEVEL_PER_HERO_STAT; }

bool HasMoreRanks(const Character& character) { return character.Rank() < Consts::MAX_RANK; }

// The hero has to finish the levels of its present rank first.
bool CanRankUpCharacter(const Character& character) { return HasMoreRanks(character) && !character.HasMoreLevels(); }

// One stat that is below its cap and whose next level is affordable is enough; the price asked is
// that of level + 1, not of the current level.
bool CanUpgradeHeroStats(const Character& character) {
  return std::ranges::any_of(EnumValues<CharacterStats>(), [&](CharacterStats stat) {
    const int32_t level = character.StatLevel(stat);
    return level < MaxLevelForHeroStat(stat) && character.HeroPoints() >= UpgradePointsCostPerLevel(level + 1);
  });
}

bool CanUpgradeCharacterHeroPoints(const Character& character) {
  return character.HeroPoints() >= 1 && CanUpgradeHeroStats(character);
}

bool CanUpgradeAbility(const Character& character, const Ability& ability) {
  using Param = AbilityParamTypes;
  // The rank's cap and the point balance, shared by both kinds of pricing below.
  const auto isWithinReach = [&](int32_t level, int32_t maxLevel, int32_t cost) {
    return level < GetSkillUpgradeLimit(character.Rank(), maxLevel) && character.UpgradePoints() >= cost;
  };
  // The test against maxLevel is needed beside the rank's cap, which can be higher: 2 * 4 = 8 for
  // a parameter with 6 levels.
  const auto canRaise = [&](Param param, int32_t level, int32_t maxLevel) {
    return level < maxLevel && isWithinReach(level, maxLevel, UpgradePointCostPerAbilityParam(param, level + 1));
  };
  // For parameters whose entries carry their own price. The level is an index, so the last
  // reachable level is count - 1, and the bounds test has to stay ahead of at(level + 1), which
  // would throw past the end. The rank's cap is worked out from the number of entries.
  const auto canRaisePriced = [&](int32_t level, const auto& entries) {
    const auto count = static_cast<int32_t>(entries.size());
    return level + 1 < count && isWithinReach(level, count, entries.at(level + 1).cost);
  };

  const AbilityData& levels = ability.Data();
  const AbilityBaseData& definition = ability.BaseData();
  const auto retaliation = definition.RetaliatePower();
  // An ability with zero damage has nothing to scale, so its damage level does not make it
  // upgradable; negative values still qualify. Battle status and retaliation are likewise
  // considered only when the ability has them.
  return (ability.Damage() != 0 && canRaise(Param::Damage, levels.damageLevel, definition.damage.maxLevel)) ||
         canRaise(Param::Cooldown, levels.cooldownLevel, definition.cooldown.maxLevel) ||
         canRaisePriced(levels.rangeLevel, definition.range) ||
         canRaise(Param::Accuracy, levels.accuracyLevel, definition.accuracy.maxLevel) ||
         canRaise(Param::CriticalChance, levels.criticalChanceLevel, definition.criticalChance.maxLevel) ||
         (ability.HasNativeBattleStatus() &&
          canRaise(Param::BattleStatus, levels.battleStatusLevel,
                   CharacterBattleStatus::MaxLevelForStatusId(definition.battleStatusID))) ||
         (retaliation && canRaise(Param::RetaliatePower, levels.retaliatePowerLevel, retaliation->maxLevel)) ||
         std::ranges::any_of(definition.varsData, [&](const AbilityVarData& var) {
           return canRaisePriced(ability.VarLevel(var.id), var.levels);
         });
}

bool CanUpgradeCharacterAbilities(const Character& character) {
  return character.UpgradePoints() >= 1 && CountUpgradableAbilities(character) >= 1;
}

bool RecommendUpgradeCharacter(const Character& character) { return CountUpgradableAbilities(character) >= 2; }

// Growth compounds per level, and level 0 gives a factor of 1, hence the plain magnitude of the
// base damage. Rounding happens once, after the multiplication.
int32_t AttackForAbility(int32_t baseDamage, int32_t damageLevel) {
  return RoundToInt(std::pow(Consts::ATTACK_EXPONENT, static_cast<float>(damageLevel)) *
                    std::abs(static_cast<float>(baseDamage)));
}

// Grows by a fixed step per level and is capped at 100.
int32_t CriticalChanceForAbility(int32_t baseCriticalChance, int32_t criticalChanceLevel) {
  return std::min(100, baseCriticalChance + Consts::CRITICAL_HIT_CHANCE_ADDITION_PER_LEVEL * criticalChanceLevel);
}

// A compounding multiplier: level 0 gives 1, and level 2 gives the stat's bonus squared.
float StatEffectPerLevel(CharacterStats stat, int32_t level) {
  return std::pow(Consts::EvolutionValues::HERO_STAT_BONUS(stat), static_cast<float>(level));
}

}  // namespace ProgressionSystem

}  // namespace velmora
