#include "game/maps/spawning/enemy_spawn_probabilities.h"

#include <algorithm>
#include <numeric>

#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/maps/overworld/custom_enemy_definition.h"

namespace velmora {

EnemySpawnProbabilities::EnemySpawnProbabilities(int32_t rank, int32_t ascensionLevel, int32_t level,
                                                 std::vector<SingleEnemyProbability> enemyProbabilities,
                                                 int32_t minPartySize, int32_t maxPartySize)
    : minPartySize(minPartySize),
      maxPartySize(maxPartySize),
      rank(rank),
      level(level),
      ascensionLevel(ascensionLevel),
      enemyProbabilities(std::move(enemyProbabilities)) {}

CustomEnemyDefinition EnemySpawnProbabilities::GetRandomEnemyDefinition() const {
  std::vector<int32_t> party(GameRandom::GetRandom().Next(minPartySize, maxPartySize + 1));
  std::vector<size_t> freeSlots(party.size());
  std::iota(freeSlots.begin(), freeSlots.end(), 0);
  std::vector<std::pair<const SingleEnemyProbability*, int32_t>> candidates;
  for (const SingleEnemyProbability& enemy : enemyProbabilities) candidates.emplace_back(&enemy, enemy.spawnWeight);

  while (!candidates.empty() && !freeSlots.empty()) {
    const SingleEnemyProbability* enemy = RandomElementForWeights(candidates).first;
    party[TakeRandomElement(freeSlots)] = enemy->characterId;
    if (std::ranges::count(party, enemy->characterId) == enemy->maxInParty) {
      std::erase_if(candidates, [&](const auto& candidate) { return candidate.first == enemy; });
    }
  }
  std::erase_if(party, [](int32_t characterId) { return characterId <= 0; });
  return {true, level, rank, ascensionLevel, std::move(party)};
}

void SingleEnemyProbability::Fields(Archive& a) {
  a("characterId", characterId);
  a("spawnWeight", spawnWeight);
  a("maxInParty", maxInParty);
}

void EnemySpawnProbabilities::Fields(Archive& a) {
  a("minPartySize", minPartySize);
  a("maxPartySize", maxPartySize);
  a("rank", rank);
  a("level", level);
  a("ascensionLevel", ascensionLevel);
  a("enemyProbabilities", enemyProbabilities);
}

}  // namespace velmora
