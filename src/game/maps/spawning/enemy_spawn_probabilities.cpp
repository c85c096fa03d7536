/*
 * Draws a random enemy party from weighted candidates. A party size is chosen first, then each
 * pass picks a candidate by weight and puts it in a random free slot, until the slots or the
 * candidates run out. The lists of slots and candidates are scratch state shared by all draws, so
 * each draw has to reset them before use.
 */
#include "game/maps/spawning/enemy_spawn_probabilities.h"

#include <algorithm>
#include <numeric>

#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "core/runtime/runtime.h"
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

namespace {

// The free slots and the candidates of a draw. Every draw empties and refills them, so that it allocates only the
// party and its definition; draws never interleave, as they run on the main thread without waiting.
struct DrawScratch {
  static constexpr size_t USUAL_PARTY_SIZE = 5;

  DrawScratch() {
    remainingSpots.reserve(USUAL_PARTY_SIZE);
    heroesAndWeights.reserve(USUAL_PARTY_SIZE);
  }

  std::vector<size_t> remainingSpots;
  std::vector<std::pair<const SingleEnemyProbability*, int32_t>> heroesAndWeights;
};

}  // namespace

CustomEnemyDefinition EnemySpawnProbabilities::GetRandomEnemyDefinition() const {
  // The + 1 lets maxPartySize itself be drawn. Slots start at 0, which stands for an empty place.
  std::vector<int32_t> party(GameRandom::GetRandom().Next(minPartySize, maxPartySize + 1));
  auto& [remainingSpots, heroesAndWeights] = Runtime::State<DrawScratch>();
  remainingSpots.resize(party.size());
  // resize keeps old values, so every index is written anew.
  std::iota(remainingSpots.begin(), remainingSpots.end(), 0);
  // Drops the pointers left by the last draw, which may lead into another object's table.
  heroesAndWeights.clear();
  for (const SingleEnemyProbability& enemy : enemyProbabilities)
    heroesAndWeights.emplace_back(&enemy, enemy.spawnWeight);

  while (!heroesAndWeights.empty() && !remainingSpots.empty()) {
    const SingleEnemyProbability* enemy = RandomElementForWeights(heroesAndWeights).first;
    party[TakeRandomElement(remainingSpots)] = enemy->characterId;
    // The slot just filled makes the count at least 1, so a maxInParty of 0 never matches and the
    // candidate stays. With 2, it leaves after its second placing.
    if (std::ranges::count(party, enemy->characterId) == enemy->maxInParty) {
      std::erase_if(heroesAndWeights, [&](const auto& candidate) { return candidate.first == enemy; });
    }
  }
  // Slots stay empty when every candidate reaches its cap: five slots and one candidate capped at
  // 2 give a party of two. An entry with an id of 0 or less also leaves its place empty.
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
