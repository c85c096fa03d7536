/*
 * Lists the keys under which an archive finds a trial's definition, with its levels and energy
 * ranges as nested records.
 */
#include "game/events/trials/ravezezo_definition.h"

#include "core/json/archive.h"

namespace velmora {

void RavezezoDefinition::LevelDefinition::Fields(Archive& a) {
  a("enemyArmy", enemyArmy);
  a("battleMapConfig", battleMapConfig);
  a("rewardBundleWithDrawAmounts", rewardBundleWithDrawAmounts);
  a("rewardScales", rewardScales);
}

void RavezezoDefinition::EnergyRange::Fields(Archive& a) {
  a("levelRange", levelRange);
  a("energyCost", energyCost);
}

void RavezezoDefinition::Fields(Archive& a) {
  a("id", id);
  a("displayName", displayName);
  a("energyRanges", energyRanges);
  // A level carries no number of its own: its place in this list is the number that energy ranges
  // and saved progress refer to, so reordering the list shifts both.
  a("levelsDefinitions", levelsDefinitions);
  a("scenery", scenery);
  a("rewardIcon", rewardIcon);
  a("descriptionText", descriptionText);
  a("repeatingWeeklyEvents", repeatingWeeklyEvents);
  a("shouldAdjustTomesToMatchType", shouldAdjustTomesToMatchType);
  a("tomeClass", tomeClass);
  a("isTimedTrial", isTimedTrial);
  a("bossCharacterId", bossCharacterId);
}

}  // namespace velmora
