#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/tables/int_range.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"

namespace velmora {

class Archive;
struct CharacterData;

// How the arena's bots of one band of scores are drawn.
struct BotTierDefinition {
  // Each bot's score is drawn from it.
  IntRange scoreRange;
  int32_t botsToGenerate = 0;
  EnemySpawnProbabilities partyProbabilities;

  void Fields(Archive& a);
};

// The arena's bots as authored, and the list of them that the server reads (`arena_bots.json`).
struct BotsConfig {
  struct DedOvoCharacterDto {
    Ref<CharacterData> extendedCharacter;

    void Fields(Archive& a);
  };

  struct CharacterParty {
    int32_t power = 0;
    std::vector<DedOvoCharacterDto> characters;

    void Fields(Archive& a);
  };

  // Entry i of `inputScores` is the score of the bot whose party is entry i of `inputParties`.
  struct DedOvoBotsDto {
    std::vector<CharacterParty> inputParties;
    std::vector<int32_t> inputScores;

    void Fields(Archive& a);
  };

  std::vector<BotTierDefinition> botTierDefinitions;

  // Draws every bot of every definition, in order, with the game's random source: two runs give different lists.
  DedOvoBotsDto Generate() const;
  // The same as pretty-printed JSON.
  std::string GenerateServerFormat() const;

  void Fields(Archive& a);
};

}  // namespace velmora
