/*
 * Turns enum values and an ability's current numbers into short texts for display. The badge texts
 * are chosen by trying cases in a fixed order: movement, passive, spawning, status, then damage or
 * healing. The first case that fits supplies both strings, so moving a case changes what mixed
 * abilities show.
 */
#include "game/heroes/abilities/ability.h"

#include <cstdlib>

#include "core/log/vortisan_logger.h"
#include "game/battle/effects/character_battle_status.h"

namespace velmora {

std::string Ability::ParamDisplayName(ParamTypes paramType) {
  switch (paramType) {
    case ParamTypes::Damage:
      return "Damage";
    case ParamTypes::Cooldown:
      return "Cooldown";
    case ParamTypes::CriticalChance:
      return "Critical Chance";
    case ParamTypes::Range:
      return "Range";
    case ParamTypes::RangeType:
      return "Range Type";
    case ParamTypes::BattleStatus:
      return "Status";
    case ParamTypes::RetaliatePower:
      return "Retaliate Power";
    case ParamTypes::RetaliateSupress:
      return "Blocks retaliation";
    case ParamTypes::RetaliateMulti:
      return "Multiple retaliations";
    case ParamTypes::RepeatTimes:
      return "Repeat times";
    case ParamTypes::Accuracy:
      return "Accuracy";
    default:
      VortisanLogger::LogWarning("Unsupported param type");
      return "";
  }
}

std::string Ability::AbilityTypeDisplayName(AbilityType abilityType) {
  if (abilityType == AbilityType::BoostAlly) return "Assist";
  // An undefined value is logged but not rejected; its name is still looked up below.
  if (!IsDefined(abilityType)) VortisanLogger::LogWarning("Unsupported abilitytype");
  return std::string(EnumName(abilityType));
}

Ability::Strings Ability::GetAbilityStrings() const {
  if (IsMoveAbility()) return {std::to_string(Range().max), "RNG"};
  if (IsPassive()) {
    const auto status = GetCurrentBattleStatus();
    return {status ? status->ShortName() : "", ""};
  }
  const int32_t damage = Damage();
  // Tested before the status, so a damageless ability that has both shows Spawn.
  if (damage == 0 && !SpawnIDs().empty()) return {"Spawn", ""};
  if (damage == 0 && HasNativeBattleStatus()) {
    const int32_t turns = GetCurrentBattleStatus()->StartDuration();
    return {std::to_string(turns), turns >= 2 ? "TURNS" : "TURN"};
  }
  // Healing is negative damage, so the sign picks the unit and is then dropped: -30 gives 30 HP,
  // 30 gives 30 DMG.
  return {std::to_string(std::abs(damage)), damage < 0 ? "HP" : "DMG"};
}

}  // namespace velmora
