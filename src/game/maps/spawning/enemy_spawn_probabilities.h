/*
 * Describes the weighted candidates, the range of party sizes and the shared rank and levels from
 * which an enemy party is drawn.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class Archive;
struct CustomEnemyDefinition;

struct SingleEnemyProbability {
  int32_t characterId = 0;
  // Counts relative to the weights of the candidates still in the draw.
  int32_t spawnWeight = 0;
  int32_t maxInParty = 0;  // 0: no cap

  void Fields(Archive& a);
};

// The odds from which a stage draws its enemy parties.
struct EnemySpawnProbabilities {
  EnemySpawnProbabilities() = default;
  EnemySpawnProbabilities(int32_t rank, int32_t ascensionLevel, int32_t level,
                          std::vector<SingleEnemyProbability> enemyProbabilities, int32_t minPartySize,
                          int32_t maxPartySize);

  int32_t minPartySize = 5;
  // Inclusive, and must not be below minPartySize.
  int32_t maxPartySize = 5;
  int32_t rank = 0;
  int32_t level = 0;
  int32_t ascensionLevel = 0;
  std::vector<SingleEnemyProbability> enemyProbabilities;

  CustomEnemyDefinition GetRandomEnemyDefinition() const;

  void Fields(Archive& a);
};

}  // namespace velmora
