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
  // What its bots are called, one name for each, in turn: the server offers a bot under its name, as a player.
  std::vector<std::string> botNames;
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

  // Entries i of `inputScores` and `inputNames` are the score and the name of the bot whose party is entry i of
  // `inputParties`.
  struct DedOvoBotsDto {
    std::vector<CharacterParty> inputParties;
    std::vector<int32_t> inputScores;
    std::vector<std::string> inputNames;

    void Fields(Archive& a);
  };

  std::vector<BotTierDefinition> botTierDefinitions;

  // Draws every bot of every definition, in order, with the game's random source: two runs give different lists.
  // Throws std::invalid_argument for a definition that names fewer bots than it makes, or names one with no text,
  // since the server refuses a list with a bot that has no name.
  DedOvoBotsDto Generate() const;
  // The same as pretty-printed JSON.
  std::string GenerateServerFormat() const;
};

}  // namespace velmora
