#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "journeys/written_save.h"

namespace velmora {
namespace {

// The first hero of the journeys.
constexpr int32_t WREN = 279;
// The prologue and the first episode.
constexpr size_t EPISODES_WON = 2;

// What a journey from the middle of the story relies on, read from a save record.
nlohmann::json MidStoryFacts(const nlohmann::json& save) {
  const nlohmann::json& player = save.at("playerData");
  nlohmann::json facts;
  for (const auto& hero : player.at("characters")) facts["heroes"].push_back(hero.at("baseId"));
  for (const auto& difficulty : player.at("sagaProgressDatas")) {
    nlohmann::json won = nlohmann::json::array();
    for (const auto& stage : difficulty.at("stageProgresses")) {
      if (stage.at("starsFlags").get<int>() != 0) won.push_back(stage.at("<StageID>k__BackingField"));
    }
    facts["stagesWon"].push_back(won);
  }
  facts["castle"] = player.at("kingdomData").at("kingdomLevel");
  return facts;
}

using MidStory = WrittenSave;

// tests/journeys/saves/mid_story.json is what this play leaves: a new player takes Wren and the simulated player
// plays the prologue and the first episode on Normal, as it does at the start of the late game, and stops at home with
// the second episode's first stage the next to play.
TEST_F(MidStory, IsWhatPlayingTheFirstEpisodeLeaves) {
  StartPlayerOfTheSave(WREN);
  StoryPlayer robot(GetContainer(), Me());
  std::vector<StageRow> table;
  ASSERT_TRUE(PlayEpisodes(robot, 0, EPISODES_WON, table)) << "the story stops at " << table.back().stage;
  LoadScene("HomeScene");
  driver.Run(3);
  ExpectSaveFollows("mid_story.json", MidStoryFacts);
}

}  // namespace
}  // namespace velmora
