/*
 * Picks the sentence that explains an ability parameter, a hero stat or a derived ability. Each of
 * the three public functions switches on an enum value or an ability id and mostly returns a
 * constant from the header; the ability is asked for more only where its own data decides between
 * two texts or fills one in. Nothing is kept between calls. A value without a case is logged and
 * answered with a usable string instead of an exception: empty in the public functions, the
 * general area text for a range type.
 */
#include "screens/ui/tables/ability_param_info.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"

namespace velmora {

namespace AbilityParamInfo {
namespace {

// The order of the checks matters: an active ability gets the plain distance text, and only a
// passive one is asked about its target and its status. A passive ability with a good status reads
// "Allies within this distance are affected"; a bad status, or none at all, gives "Enemies".
std::string RangeInfo(const Ability& ability) {
  if (!ability.IsPassive()) return rangeString;
  if (ability.TargetOptions() == AbilityTargetOptions::Self) return rangeTypeSelfString;
  const auto status = ability.GetCurrentBattleStatus();
  return Format(rangeStringPassive, status && status->IsGood() ? "Allies" : "Enemies");
}

// Area and an unknown type return the same text, but only the unknown one logs a warning, so a new
// range type needs its own case here.
std::string RangeTypeInfo(AbilityRangeType type) {
  switch (type) {
    case AbilityRangeType::Single:
      return rangeTypeSingleString;
    case AbilityRangeType::Area:
      return rangeTypeString;
    case AbilityRangeType::Adjacent:
      return rangeTypeAdjacentString;
    case AbilityRangeType::Continuous:
      return rangeTypeLengthString;
    case AbilityRangeType::Mass:
      return rangeTypeMassString;
    case AbilityRangeType::AllOnPath:
      return rangeTypePathString;
    case AbilityRangeType::HeroArea:
      return rangeTypeHeroString;
    case AbilityRangeType::Chain:
      return rangeTypeChainString;
    case AbilityRangeType::Cone:
      return rangeTypeConeString;
    default:
      VortisanLogger::LogWarning("Unsupported target area type");
      return rangeTypeString;
  }
}

}  // namespace

std::string GetAbilityParamInfo(const Ability& ability, AbilityParamTypes param, int32_t varId) {
  using enum AbilityParamTypes;
  switch (param) {
    case Damage:
      // Anything below 1 counts as healing, so an ability with damage 0 or -20 shows the heal text
      // and one with damage 5 the damage text. CriticalChance uses the same limit, which keeps the
      // two lines of one ability in agreement.
      return ability.Damage() < 1 ? healString : damageString;
    case Cooldown:
      return cooldownString;
    case CriticalChance:
      return ability.Damage() < 1 ? criticalHealString : criticalString;
    case Range:
      return RangeInfo(ability);
    case RangeType:
      return RangeTypeInfo(ability.RangeType());
    case Var:
      // The only case that reads varId. An id that the ability does not have gives an empty text
      // without a log entry.
      return ability.VarBase(varId) ? ability.VarBase(varId)->desc : "";
    case Passive:
      // A maximum range below 1 reaches no other hex, so the passive is described as acting on the
      // hero alone.
      return ability.Range().max < 1 ? heroPassiveSelfString : heroPassiveAdjacentString;
    case RetaliatePower:
      return retaliatePowerString;
    case OverworldAbility:
      return overworldAbility;
    case RetaliateSupress:
      return retaliateSupressed;
    case RetaliateMulti:
      return retaliateMulti;
    case RepeatTimes:
      return repeatTimesString;
    case DerivedAbility:
      return derived_general;
    case Accuracy:
      return accuracyString;
    default:
      VortisanLogger::LogWarning(Format("Unsupported param type: {0}", ToString(param)));
      return "";
  }
}

// The id of the derived ability picks the text, while the numbers and conditions in it come from
// the parent, so swapping the two arguments gives a wrong text or the error branch.
std::string GetDerivedAbilityDescription(const Ability& parentAbility, const Ability& ability) {
  switch (ability.Id()) {
    case Ability::LEACH_LIFE_SELF_HEAL:
      return derived_leachLifeDescription;
    case Ability::LEACH_LIFE_FULL_SELF_HEAL_ON_DEATH:
      return derived_leachLifeFullDescription;
    case Ability::PUSH_ENEMY: {
      // The cast drops any fraction before the plural is chosen, so the number and the word agree:
      // 1 gives "1 hex", 2 gives "2 hexes".
      const auto distance = static_cast<int32_t>(parentAbility.VarValue(AbilityVarTypes::PushDistance));
      return Format("The enemy will be pushed back {0} hex{1}", distance, distance >= 2 ? "es" : "");
    }
    case Ability::SPAWN_ENEMY_CANNIBAL:
      return derived_SpawnEnemyCannibal;
    case Ability::DERIVED_SPAWN:
      // One derived id serves two situations, and the parent tells them apart: a death ability
      // spawns when the hero dies, any other when it kills.
      return parentAbility.IsDeathAbility() ? derived_derivedSpawnOnDeath : derived_derivedSpawnOffensive;
    case Ability::DERIVED_RETURN:
      return derived_Return;
    default:
      VortisanLogger::LogError("No derived description found for ability " + ability.Name());
      return "";
  }
}

std::string GetHeroStatInfo(CharacterStats characterStat) {
  switch (characterStat) {
    case CharacterStats::Strength:
      return heroStatPowerString;
    case CharacterStats::Defense:
      return heroStatDefenseString;
    case CharacterStats::Vitality:
      return heroStatVitalityString;
    case CharacterStats::Agility:
      return heroStatAgilityString;
  }
  // The switch has no default, so each known stat returns inside it and only a value outside the
  // four gets here.
  VortisanLogger::LogWarning(Format("Unsupported stat type: {0}", ToString(characterStat)));
  return "";
}

}  // namespace AbilityParamInfo

}  // namespace velmora
