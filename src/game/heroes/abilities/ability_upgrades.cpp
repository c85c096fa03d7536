/*
 * Raises the saved levels of an ability and finds its cheapest next step. The search offers each
 * candidate step to one shared comparison, and its result carries the parameter and variable id
 * that UpgradeAbilityParam takes. Neither method spends points, so a caller has to pay and confirm
 * that a step remains before raising anything.
 */
#include "game/heroes/abilities/ability.h"

#include <limits>

#include "game/battle/effects/character_battle_status_data.h"
#include "game/heroes/progression/progression_system.h"

namespace velmora {

void Ability::UpgradeAbilityParam(ParamTypes param, int32_t varId) {
  switch (param) {
    case ParamTypes::Damage:
      ++data->damageLevel;
      break;
    case ParamTypes::Cooldown:
      ++data->cooldownLevel;
      break;
    case ParamTypes::CriticalChance:
      ++data->criticalChanceLevel;
      break;
    case ParamTypes::Range:
      ++data->rangeLevel;
      break;
    case ParamTypes::RetaliatePower:
      ++data->retaliatePowerLevel;
      break;
    case ParamTypes::Accuracy:
      ++data->accuracyLevel;
      break;
    case ParamTypes::Var:
      // The lookup through at() does not add an entry, so varId must already have a saved level.
      ++data->varsLevels.at(varId);
      break;
    case ParamTypes::BattleStatus:
      SetBattleStatusLevel(BattleStatusLevel() + 1);
      break;
    case ParamTypes::RepeatTimes:
      data->repeatLevel = RepeatTimes() + 1;
      break;
    default:
      break;
  }
}

Ability::Upgrade Ability::GetBestCostUpgrade() const {
  Upgrade best{.cost = std::numeric_limits<int32_t>::max()};
  const auto consider = [&](Upgrade upgrade) {
    // Strictly less, so on equal prices the step considered first stays: with Damage and Cooldown
    // both at 3 points, Damage is returned.
    if (upgrade.cost < best.cost) best = upgrade;
  };
  const auto considerLevel = [&](ParamTypes param, int32_t level, int32_t maxLevel) {
    if (level < maxLevel) consider({param, 0, ProgressionSystem::UpgradePointCostPerAbilityParam(param, level + 1)});
  };
  const auto considerPricedLevel = [&](ParamTypes param, int32_t varId, int32_t level, const auto& levels) {
    // The price of a step is stored with the level it leads to. With three entries, level 1 is
    // priced by entry 2, and level 2 has no further step.
    if (level + 1 < std::ssize(levels)) consider({param, varId, levels.at(level + 1).cost});
  };

  // An ability whose current damage is zero gets no damage step, whatever its maximum level.
  if (Damage() != 0) considerLevel(ParamTypes::Damage, data->damageLevel, baseData->damage.maxLevel);
  considerLevel(ParamTypes::Cooldown, data->cooldownLevel, baseData->cooldown.maxLevel);
  considerLevel(ParamTypes::Accuracy, data->accuracyLevel, baseData->accuracy.maxLevel);
  considerLevel(ParamTypes::CriticalChance, data->criticalChanceLevel, baseData->criticalChance.maxLevel);
  considerPricedLevel(ParamTypes::Range, 0, data->rangeLevel, baseData->range);
  if (nativeBattleStatusData) {
    // Levels count from zero, so four entries make 3 the highest level.
    considerLevel(ParamTypes::BattleStatus, data->battleStatusLevel,
                  static_cast<int32_t>(nativeBattleStatusData->levels.size()) - 1);
  }
  considerLevel(ParamTypes::RepeatTimes, data->repeatLevel, baseData->repeat.maxLevel);
  if (const auto retaliation = baseData->RetaliatePower())
    considerLevel(ParamTypes::RetaliatePower, data->retaliatePowerLevel, retaliation->maxLevel);
  for (const AbilityVarData& var : baseData->varsData)
    considerPricedLevel(ParamTypes::Var, var.id, VarLevel(var.id), var.levels);
  return best;
}

}  // namespace velmora
