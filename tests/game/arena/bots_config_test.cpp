#include <nlohmann/json.hpp>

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
    return definition;
  }
};

TEST_F(BotsConfigTest, EachDefinitionMakesItsBotsInOrderWithAScoreFromItsRange) {
  BotsConfig config;
  config.botTierDefinitions = {Definition(2, {100, 101}), Definition(0, {500, 600}), Definition(1, {300, 301}, 3)};
  const BotsConfig::DedOvoBotsDto bots = config.Generate();
  EXPECT_THAT(bots.inputScores, ElementsAre(100, 100, 300));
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
  const auto party = FromJson<CharacterPartyDTO>(read["inputParties"][0].dump());
  ASSERT_TRUE(party);
  EXPECT_EQ(party->characters.size(), 2u);
  EXPECT_EQ(party->power, read["inputParties"][0]["power"]);
}

}  // namespace
}  // namespace velmora
