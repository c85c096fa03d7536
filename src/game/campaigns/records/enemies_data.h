#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/tables/int_range.h"

namespace velmora {

class Archive;

// One kind of enemy that a campaign area can spawn.
struct EnemiesPerMapLevel {
  std::string characterClass;
  int32_t characterId = 0;
  IntRange mapLevelRange;
  int32_t maxInParty = 0;
  int32_t weight = 0;

  void Fields(Archive& a);
};

// The keys of one kind of enemy, the same in the content and in the server's campaigns.
template <class Visitor, class Enemy>
void EnemyKindFields(Visitor& a, Enemy& enemy) {
  a("characterClass", enemy.characterClass);
  a("characterId", enemy.characterId);
  a("mapLevelRange", enemy.mapLevelRange);
  a("maxInParty", enemy.maxInParty);
  a("weight", enemy.weight);
}

struct EnemiesPerMapLevelsCollection {
  std::vector<EnemiesPerMapLevel> enemiesPerMapLevels;

  void Fields(Archive& a);
};

// The enemies of a generated campaign.
struct EnemiesData {
  int32_t enemiesBaseAmount = 0;
  float enemiesPerStageLevel = 0;
  int32_t minEnemyPartySize = 0;
  int32_t maxEnemyPartySize = 0;
  int32_t enemiesRank = 0;
  int32_t enemiesAscensionLevel = 0;
  int32_t baseEnemyLevel = 0;
  float enemyLevelPerStageLevel = 0;
  std::vector<EnemiesPerMapLevel> enemiesToGenerate;

  void Fields(Archive& a);
};

// The enemies of a campaign from a record that names their figures as a campaign's level does, in the content and in
// the backend's campaigns alike, with the kinds of enemy it may spawn.
template <class Level>
EnemiesData EnemiesOf(const Level& level, std::vector<EnemiesPerMapLevel> kinds) {
  return {.enemiesBaseAmount = level.baseEnemyAmount,
          .enemiesPerStageLevel = level.enemiesPerStageLevel,
          .minEnemyPartySize = level.minPartySize,
          .maxEnemyPartySize = level.maxPartySize,
          .enemiesRank = level.enemyRank,
          .enemiesAscensionLevel = level.enemyAscensionLevel,
          .baseEnemyLevel = level.baseEnemyLevel,
          .enemyLevelPerStageLevel = level.enemyLevelPerStageLevel,
          .enemiesToGenerate = std::move(kinds)};
}

}  // namespace velmora
