/*
 * Names the fields of the level, rank and ascension rows for the archive. Each kind of row passes
 * the shared tier fields first and then its own, all into one flat set of keys.
 */
#include "game/data/progression/character_tier_configs.h"

#include "core/json/archive.h"

namespace velmora {

void CharacterPerTierConfig::Fields(Archive& a) {
  a("skillPointsGained", skillPointsGained);
  a("heroPointsGained", heroPointsGained);
  a("statModifiers", statModifiers);
}

// Fields is not virtual, so a call through a CharacterPerTierConfig reference would pass only the
// three shared fields and leave out xpForNextLevel.
void CharacterPerLevelConfig::Fields(Archive& a) {
  CharacterPerTierConfig::Fields(a);
  a("xpForNextLevel", xpForNextLevel);
}

void CharacterPerRankConfig::Fields(Archive& a) {
  CharacterPerTierConfig::Fields(a);
  a("orbsToRankUp", orbsToRankUp);
  a("maxLevel", maxLevel);
  a("baseLevel", baseLevel);
  a("goldCost", goldCost);
  a("maxBaseStatLevel", maxBaseStatLevel);
}

void CharacterPerAscensionConfig::Fields(Archive& a) {
  CharacterPerTierConfig::Fields(a);
  a("sacrificesForNextLevel", sacrificesForNextLevel);
  a("sacrificeRank", sacrificeRank);
  a("goldCost", goldCost);
}

}  // namespace velmora
