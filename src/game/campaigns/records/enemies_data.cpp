/*
 * Binds enemy settings to their archive keys. The keys of a single enemy kind come from the shared
 * EnemyKindFields template, so a change there also reaches the other records that use it.
 */
#include "game/campaigns/records/enemies_data.h"

#include "core/json/archive.h"

namespace velmora {

void EnemiesPerMapLevel::Fields(Archive& a) { EnemyKindFields(a, *this); }

void EnemiesPerMapLevelsCollection::Fields(Archive& a) { a("enemiesPerMapLevels", enemiesPerMapLevels); }

void EnemiesData::Fields(Archive& a) {
  a("enemiesBaseAmount", enemiesBaseAmount);
  a("enemiesPerStageLevel", enemiesPerStageLevel);
  a("minEnemyPartySize", minEnemyPartySize);
  a("maxEnemyPartySize", maxEnemyPartySize);
  a("enemiesRank", enemiesRank);
  a("enemiesAscensionLevel", enemiesAscensionLevel);
  a("baseEnemyLevel", baseEnemyLevel);
  a("enemyLevelPerStageLevel", enemyLevelPerStageLevel);
  a("enemiesToGenerate", enemiesToGenerate);
}

}  // namespace velmora
