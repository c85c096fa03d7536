/*
 * Holds the texts for ability parameters, hero stats and derived abilities, and declares the
 * functions that choose among them. The constants are inline, so including the header in many
 * places still gives one definition of each. Callers that know which text they need can use a
 * constant directly; those that hold an ability or a stat go through the functions, which return
 * the text as a std::string.
 */
#pragma once

#include <string>

#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/character_stats.h"

namespace velmora {

// A forward declaration is enough because the functions take abilities by reference; the header
// stays free of the ability's own includes.
class Ability;

// What the hero card says about parameters, stats and derived abilities.
namespace AbilityParamInfo {

inline constexpr char damageString[] = "Damage inflicted on the target";
// Replaces damageString when the ability's damage is below 1; criticalHealString stands in for
// criticalString under the same condition.
inline constexpr char healString[] = "HP restored to the target";
inline constexpr char cooldownString[] = "Cooldown until the hero acts again";
inline constexpr char accuracyString[] = "Increases the chance to hit the enemy";
inline constexpr char criticalString[] = "Chances of doing double damage (critical)";
inline constexpr char criticalHealString[] = "Chances of double healing (critical)";
inline constexpr char rangeString[] = "Maximum possible distance to the target";
// A format pattern, not a finished text: {0} takes "Allies" or "Enemies". It must go through
// Format before it is shown.
inline constexpr char rangeStringPassive[] = "{0} within this distance are affected";
// Centred on the target, unlike rangeTypeHeroString, which is centred on the hero. It is also the
// fallback for a range type that has no text of its own.
inline constexpr char rangeTypeString[] = "Affects the area around the target";
inline constexpr char rangeTypeHeroString[] = "Affects the area around the hero";
// Chosen by the ability's target option in the answer for Range, not by its range type as the
// neighbouring texts are.
inline constexpr char rangeTypeSelfString[] = "Affects the hero";
inline constexpr char rangeTypeAdjacentString[] = "Affects adjacent targets as well";
inline constexpr char rangeTypePathString[] = "Affects targets in line of sight";
inline constexpr char rangeTypeMassString[] = "Affects all targets in the field";
inline constexpr char rangeTypeSingleString[] = "Affects a single target";
inline constexpr char rangeTypeLengthString[] = "Affect targets standing behind each other";
inline constexpr char rangeTypeChainString[] = "Affects nearby targets in succession";
inline constexpr char rangeTypeConeString[] = "Affects targets in cone formation";
inline constexpr char heroStatPowerString[] = "Increase the power of attacks and magic";
inline constexpr char heroStatDefenseString[] = "Receive less damage from enemy attacks";
inline constexpr char heroStatVitalityString[] = "Increase the hero's max HP";
inline constexpr char heroStatAgilityString[] = "Reduce cooldown between actions";
inline constexpr char heroPassiveAdjacentString[] = "Automatically affects targets in range";
// For a passive ability whose maximum range is below 1; from 1 upwards heroPassiveAdjacentString
// applies.
inline constexpr char heroPassiveSelfString[] = "Automatically affects the hero";
inline constexpr char classBonusString[] = "Bonus applied when class advantage is in effect";
inline constexpr char retaliatePowerString[] = "Retaliation dmg as % of the ability dmg";
inline constexpr char repeatTimesString[] = "Repeated times this action will be performed";
inline constexpr char retaliateSupressed[] = "Enemies will not retaliate to this attack";
inline constexpr char retaliateMulti[] = "This hero can retaliate more than once per turn";
inline constexpr char overworldAbility[] = "Automatically applied";
inline constexpr char heroImmunities[] = "This hero will not be affected by these statuses";
// The general line for the DerivedAbility parameter. The derived_ texts below describe particular
// derived abilities and come from GetDerivedAbilityDescription. The push text is not among them,
// since it is built with its distance and plural at the time of the call.
inline constexpr char derived_general[] = "Additional effect when using this ability";
inline constexpr char derived_leachLifeDescription[] = "Damage dealt will heal this hero";
inline constexpr char derived_leachLifeFullDescription[] = "Killing an enemy will fully heal this hero";
inline constexpr char derived_SpawnEnemyCannibal[] = "A dead enemy will reanimate as an ally";
inline constexpr char derived_derivedSpawnOffensive[] = "Killing an enemy will spawn an ally";
inline constexpr char derived_derivedSpawnOnDeath[] = "Dying will spawn an ally";
inline constexpr char derived_Return[] = "After attacking, will return to its original position";

// varId matters only when param is Var; for other parameters its value is ignored.
std::string GetAbilityParamInfo(const Ability& ability, AbilityParamTypes param, int32_t varId);
std::string GetDerivedAbilityDescription(const Ability& parentAbility, const Ability& ability);
std::string GetHeroStatInfo(CharacterStats characterStat);

}  // namespace AbilityParamInfo

}  // namespace velmora
