/*
 * Checks that a bot configuration turns its tier definitions into three parallel lists, of
 * parties, scores and names, and that the list stored in the content folder has the same shape.
 * The fixture builds small definitions whose bot names carry numbers counted up from the bottom of
 * the score range, so that a result can be traced to its definition. One test reads the generated
 * text back through the DTO for a party, and the last reads the stored file in strict mode.
 */
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/build_paths.h"
#include "core/json/archive.h"
#include "game/arena/dedovo/bots_config.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/data/heroes/character_data.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class BotsConfigTest : public TestGame {
 protected:
  static BotTierDefinition Definition(int32_t bots, IntRange scores, int32_t partySize = 2) {
    BotTierDefinition definition;
    definition.botsToGenerate = bots;
    definition.scoreRange = scores;
    definition.partyProbabilities = EnemySpawnProbabilities(1, 0, 5, {{1, 1, 0}, {2, 1, 0}}, partySize, partySize);
    // Names count up from the lower end of the range whatever its width: two bots on {100, 101}
    // are "Bot 100" and "Bot 101".
    for (int32_t i = 0; i < bots; ++i) definition.botNames.push_back("Bot " + std::to_string(scores.min + i));
    return definition;
  }
};

TEST_F(BotsConfigTest, EachDefinitionMakesItsBotsInOrderWithAScoreFromItsRange) {
  BotsConfig config;
  config.botTierDefinitions = {Definition(2, {100, 101}), Definition(0, {500, 600}), Definition(1, {300, 301}, 3)};
  const BotsConfig::DedOvoBotsDto bots = config.Generate();
  // The upper end of a range is left out, so {100, 101} can only give 100, twice here. The
  // definition with no bots adds nothing, and its 500 appears nowhere.
  EXPECT_THAT(bots.inputScores, ElementsAre(100, 100, 300));
  EXPECT_THAT(bots.inputNames, ElementsAre("Bot 100", "Bot 101", "Bot 300"));
  ASSERT_EQ(bots.inputParties.size(), 3u);
  EXPECT_EQ(bots.inputParties[2].characters.size(), 3u);
  for (const BotsConfig::CharacterParty& party : bots.inputParties) {
    EXPECT_GT(party.power, 0);
    EXPECT_EQ(party.characters.front().extendedCharacter->level, 5);
  }
}

// The server reads the list as the parties of its cards.
TEST_F(BotsConfigTest, TheServersFormatIsTheListOfPartiesAndScores) {
  BotsConfig config;
  config.botTierDefinitions = {Definition(1, {40, 41})};
  const auto read = nlohmann::json::parse(config.GenerateServerFormat());
  EXPECT_EQ(read["inputScores"], nlohmann::json::array({40}));
  EXPECT_EQ(read["inputNames"], nlohmann::json::array({"Bot 40"}));
  const auto party = FromJson<CharacterPartyDTO>(read["inputParties"][0].dump());
  ASSERT_TRUE(party);
  EXPECT_EQ(party->characters.size(), 2u);
  EXPECT_EQ(party->power, read["inputParties"][0]["power"]);
}

// The server refuses a bot without a name, so the list is never written with one.
TEST_F(BotsConfigTest, ADefinitionThatLeavesABotWithoutANameIsRefused) {
  BotsConfig config;
  config.botTierDefinitions = {Definition(2, {100, 101})};
  config.botTierDefinitions[0].botNames.pop_back();
  EXPECT_THROW(config.Generate(), std::invalid_argument);
  // The count fits again, two names for two bots, so the empty name alone must cause the refusal.
  config.botTierDefinitions[0].botNames = {"Osric", ""};
  EXPECT_THROW(config.Generate(), std::invalid_argument);
}

// The server's list is what the tool writes: it reads as the tool's record, key for key, a name beside every party.
TEST_F(BotsConfigTest, TheServersBotsAreTheToolsRecord) {
  std::ifstream file(BuildPaths::SourceDir() / "content/server/arena_bots.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto bots = FromJson<BotsConfig::DedOvoBotsDto>(text, JsonMode::Strict);
  ASSERT_TRUE(bots) << bots.Error();
  // An empty record has three equal sizes, all zero, and would pass the two checks below.
  EXPECT_FALSE(bots->inputParties.empty());
  EXPECT_EQ(bots->inputNames.size(), bots->inputParties.size());
  EXPECT_EQ(bots->inputScores.size(), bots->inputParties.size());
}

}  // namespace
}  // namespace velmora
