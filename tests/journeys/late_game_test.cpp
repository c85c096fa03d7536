#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {
namespace {

// The first hero of the journeys.
constexpr int32_t WREN = 279;
// The prologue and the four episodes: the whole story.
constexpr size_t EPISODES_WON = 5;
// On the higher difficulties the story is played again up to the end of the third episode, whose last stage opens the
// next difficulty.
constexpr size_t EPISODES_WON_HIGHER = 4;
// The castle's level at the end of the story, the level that it asks of a mine to get there, and the castle's level
// at the end with the campaign stages and the sacrifices that its missions ask for.
constexpr int32_t CASTLE_LEVEL_AFTER_STORY = 3;
constexpr int32_t CASTLE_MINE_LEVEL = 5;
constexpr int32_t CASTLE_LEVEL = 4;
constexpr int32_t CAMPAIGN_STAGES = 5;
constexpr int32_t SACRIFICES = 3;

const std::filesystem::path LATE_GAME = BuildPaths::SourceDir() / "tests/journeys/saves/late_game.json";

// What a journey from the late game relies on, read from a save record.
nlohmann::json Facts(const nlohmann::json& save) {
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
  for (const auto& unlocked : player.at("sagaProgressDatas").at(0).at("unlockedIDs"))
    facts["opened"].push_back(unlocked);
  return facts;
}

// The story is played on one evening that stays the same whenever the save is written again, so that the journeys,
// which come back an hour after it, find the day's quests and gift as the player left them.
class LateGame : public ScreenTest {
 protected:
  LateGame() : ScreenTest(*DateTime::Parse("2026-12-28T20:00")) {}
};

// tests/journeys/saves/late_game.json is not written by hand: it is what this play leaves. A new player takes Wren
// and the simulated player plays the whole story on Normal, as a player does over some days: many heroes, grown,
// trained and ranked up, every mine, camp, arena and campaign that a stage opens, the gold mine raised and the castle
// with it to its third level; then the story up to the end of the third episode again on Hard and on Brutal, which
// opens every difficulty, the last episode on Hard, and the campaign stages and sacrifices that raise the castle to its
// fourth level. When the story or its rules change, write the save again with VELMORA_WRITE_SAVES=1.
TEST_F(LateGame, IsWhatPlayingTheWholeStoryLeaves) {
  StartNewPlayer(WREN);
  StoryPlayer robot(GetContainer(), Me());
  std::vector<StageRow> table;
  const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
  ASSERT_GE(episodes.size(), EPISODES_WON);
  for (size_t index = 0; index < EPISODES_WON; ++index) {
    for (const Ref<LightStageData>& node : episodes[index]->stages) {
      ASSERT_TRUE(robot.Play(node, StoryPlayer::EnergyCost(index), table))
          << "the story stops at " << table.back().stage;
    }
  }
  // Home, the player picks each episode on the world map and sees the mines, camps and gates that its stages opened.
  LoadScene("HomeScene");
  for (size_t index = 1; index < EPISODES_WON; ++index) {
    driver.Tap("worldMapButton");
    driver.Tap(fmt::format("episode{0}/button", index));
    driver.Run(3);
  }
  // The next time the game starts, the mines that the tour revealed count for the castle's missions. The gold goes into
  // them, as far as the castle's next level asks, and then into the castle.
  StartFromSave(driver.Get(""));
  StoryPlayer(GetContainer(), Me()).RaiseMines(CASTLE_MINE_LEVEL);
  EXPECT_EQ(GetContainer().Resolve<IPlayerKingdomLevelManager>().KingdomLevel(), CASTLE_LEVEL_AFTER_STORY);
  // Then the story again on Hard, which opens Brutal, and on Brutal, which opens Nightmare.
  StoryPlayer higher(GetContainer(), Me());
  for (const SagaDifficulty difficulty : {SagaDifficulty::Hard, SagaDifficulty::Brutal}) {
    higher.PlayAt(difficulty);
    for (size_t index = 0; index < EPISODES_WON_HIGHER; ++index) {
      for (const Ref<LightStageData>& node : episodes[index]->stages) {
        ASSERT_TRUE(higher.Play(node, StoryPlayer::EnergyCost(index), table))
            << "the story on " << ToString(difficulty) << " stops at " << table.back().stage;
      }
    }
  }
  // The last episode on Hard, now that the party has grown on Brutal; then the castle's fourth level, whose missions
  // ask for campaign stages and sacrifices, made at the level-up altar with the spare copies of heroes.
  higher.PlayAt(SagaDifficulty::Hard);
  for (const Ref<LightStageData>& node : episodes[EPISODES_WON_HIGHER]->stages) {
    ASSERT_TRUE(higher.Play(node, StoryPlayer::EnergyCost(EPISODES_WON_HIGHER), table))
        << "the story on Hard stops at " << table.back().stage;
  }
  EXPECT_EQ(higher.PlayCampaignStages(CAMPAIGN_STAGES), CAMPAIGN_STAGES);
  EXPECT_GE(higher.SacrificeSpareCopies(), SACRIFICES);
  EXPECT_EQ(GetContainer().Resolve<IPlayerKingdomLevelManager>().KingdomLevel(), CASTLE_LEVEL);
  for (const UnlockItemType difficulty : {UnlockItemType::SagaDifficulty3, UnlockItemType::SagaDifficulty4})
    EXPECT_TRUE(GetContainer().Resolve<IUnlockConditionsManager>().IsUnlocked(difficulty)) << ToString(difficulty);
  if (const char* path = std::getenv("VELMORA_STORY_TABLE")) {
    std::ofstream out(path);
    for (const StageRow& row : table) {
      out << "| " << row.stage << " | " << row.power << " | " << row.wins << "/" << row.tries << " | "
          << std::round(row.days * 10) / 10 << " |\n";
    }
  }
  LoadScene("HomeScene");
  driver.Run(3);
  const nlohmann::json played = nlohmann::json::parse(driver.Get(""));

  if (std::getenv("VELMORA_WRITE_SAVES")) std::ofstream(LATE_GAME) << played.dump(1) << '\n';
  std::ifstream stored(LATE_GAME);
  ASSERT_TRUE(stored) << "no " << LATE_GAME;
  EXPECT_EQ(Facts(nlohmann::json::parse(stored)).dump(1), Facts(played).dump(1))
      << "the late game no longer follows from the story: write it again with VELMORA_WRITE_SAVES=1";
}

}  // namespace
}  // namespace velmora
