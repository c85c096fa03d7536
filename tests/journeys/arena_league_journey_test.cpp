#include <gmock/gmock.h>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_message.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/social/inbox/player_messages_manager.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

std::vector<Ref<ArenaMessage>> LeagueEndings(engine::Driver& driver) {
  std::vector<Ref<ArenaMessage>> endings;
  const Ref<Player> player = driver.GetContainer().Resolve<ArenaManager>().LocalPlayer();
  for (const Ref<ArenaMessage>& message : player->MessagesManager().MsgCache()) {
    if (message->type == ArenaMessageType::LeagueEnded && message->league == "mines") endings.push_back(message);
  }
  return endings;
}

// The league's round ends while the late player leads it: the server pays the place once, and neither another
// start of the game nor more time pays it again.
TEST(ArenaLeagueJourney, ALatePlayerAloneTakesGuardsAndClimbsAndTheRoundsEndPaysThePlaceOnce) {
  const std::string save = ReadSavedGame("late_game.json");
  engine::Driver driver(FromSaveRecord(save));
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "include arena_league.drive\n"));
  const Ref<ArenaLeague> league = driver.GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  ASSERT_TRUE(league->IsDataValid());
  const std::string cycle = league->data->cycle->id;
  EXPECT_TRUE(LeagueEndings(driver).empty());

  driver.Skip(TimeSpan::FromSeconds(static_cast<double>(league->SecondsToEndOfCycle() + 60)));
  driver.Run(10);
  std::vector<Ref<ArenaMessage>> endings = LeagueEndings(driver);
  ASSERT_EQ(endings.size(), 1u);
  EXPECT_EQ(endings[0]->cycle, cycle);
  EXPECT_EQ(endings[0]->score.rank, 1);
  EXPECT_FALSE(endings[0]->rewards.empty()) << "the first place's chest and diamonds";
  EXPECT_EQ(endings[0]->groupInfo.newRank.rank, 1) << "one step up the ladder";

  driver.Restart();
  driver.Run(20);
  driver.Skip(TimeSpan::FromHours(1));
  driver.Run(10);
  endings = LeagueEndings(driver);
  ASSERT_EQ(endings.size(), 1u) << "paid once";
  EXPECT_EQ(endings[0]->cycle, cycle);
}

// A tower raised a level on the league's server keeps it: the game opened again finds the level, and the price paid.
TEST(ArenaLeagueJourney, ATowerHeldIsRaisedALevelByTheServerForItsGold) {
  const std::string save = ReadSavedGame("late_game.json");
  engine::Driver driver(FromSaveRecord(save));
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "include forest_tower_level_up.drive\n"));
  const auto level = [&] {
    const Ref<Player> player = driver.GetContainer().Resolve<ArenaManager>().LocalPlayer();
    const Ref<Mine> tower = player->TryGetMine(OverworldLocation("9,12:14"));
    return tower ? tower->Level() : 0;
  };
  EXPECT_EQ(level(), 2);
  driver.Restart();
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "gone \"Continue\" 1\nwait KingdomScene/kingdomCanvas 20\nrun 5\n"));
  EXPECT_EQ(level(), 2);
}

// A tower's sheet, the tallest of the buildings' sheets, keeps its ribbon under the top bar and its foot on the
// screen, at both window shapes.
TEST(ArenaLeagueJourney, ATowersSheetKeepsItsRibbonClearOfTheTopBar) {
  const std::string save = ReadSavedGame("late_game.json");
  for (const auto& [width, height] : {std::pair(750, 1334), std::pair(720, 1600)}) {
    engine::DriverOptions options = FromSaveRecord(save);
    options.width = width;
    options.height = height;
    engine::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "include forest_tower.drive\n"));
    const auto scenes = driver.GetEngine().Scenes().Scenes();
    const auto arena = std::ranges::find_if(scenes, [](const auto& scene) { return scene->Name() == "ArenaScene"; });
    ASSERT_NE(arena, scenes.end());
    const engine::SceneObject& root = (*arena)->Root();
    const engine::Rect ribbon = root.Find("mines/upgradeMineDialog/window/TitleRibbon")->ScreenRect();
    const engine::Rect bar = root.Find("topPanel/topBackground")->ScreenRect();
    const engine::Rect window = root.Find("mines/upgradeMineDialog/window")->ScreenRect();
    EXPECT_LE(ribbon.max.y, bar.min.y) << width << "x" << height;
    EXPECT_GE(window.min.y, 0) << width << "x" << height;
  }
}

}  // namespace
}  // namespace velmora
