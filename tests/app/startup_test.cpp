#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/other_copy_watch.h"
#include "app/startup_fixture.h"
#include "core/build_info.h"
#include "core/di/container.h"
#include "core/log/log.h"
#include "core/ownership/scope_guard.h"
#include "core/ownership/tracked.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "engine/engine.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/player/player.h"
#include "game/save/file/save_files.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/saving/save_on_quit.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "platform/cloud/install_cloud.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StartupTest, TheVersionGateBlocksOnlyWhatItMust) {
  struct Case {
    nlohmann::json values;
    bool blocks;
  };
  const std::vector<Case> cases = {
      {{{"min_version_supported", BuildInfo::APP_VERSION}}, false},
      {{{"min_version_supported", "9.4.9"}}, false},
      {{{"min_version_supported", "9.5.1"}}, true},
      {{{"min_version_supported", "not a version"}}, false},
      {{{"system_builds_block_linux", std::string("4000001,") + BuildInfo::BUILD_VERSION}}, true},
      {{{"system_builds_block_linux", "4000001"}}, false},
  };
  for (const auto& [values, blocks] : cases) {
    SCOPED_TRACE(values.dump());
    alerts.opened.clear();
    Launch(values);
    driver->Tap("\"New Game\"");
    driver->Run(3);
    if (blocks) {
      EXPECT_THAT(alerts.OpenTexts(), ElementsAre(UPDATE));
      EXPECT_TRUE(SavingIsOff());
      EXPECT_EQ(ActiveScene(), "InitScene");
    } else {
      EXPECT_THAT(alerts.OpenTexts(), IsEmpty());
      EXPECT_EQ(ActiveScene(), "IntroVillageAttacked");
    }
    driver.reset();
    std::filesystem::remove_all(folder);
  }
}

TEST_F(StartupTest, ASaveOfANewerVersionIsBlockedAndLeftAsItWas) {
  Launch();
  PlayNewGame();
  // The same save, as a later version of the game would have written it.
  auto record = nlohmann::json::parse(driver->GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  record["version"] = "99.0.0";
  driver.reset();
  Launch(nlohmann::json::object(), record.dump());
  driver->Allow("App update is required, saved data is newer");
  const std::string before = ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME);
  driver->Run(5);
  EXPECT_THAT(alerts.OpenTexts(), ElementsAre(UPDATE));
  EXPECT_TRUE(SavingIsOff());
  driver->Restart();
  driver->Run(5);
  driver.reset();
  EXPECT_EQ(ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME), before);
}

// Without a network each start is offline, which the log tells as a lost connection and never as an error: the driver
// fails on any error, and the warnings are kept beside it.
TEST_F(StartupTest, WithTheBackendOfflineANewGameStartsAndTheReturningPlayerGetsHome) {
  Launch();
  std::mutex mutex;
  std::vector<std::string> warnings;
  Log::Output driverOutput;
  {
    const std::scoped_lock lock(mutex);
    driverOutput = Log::SetOutput([&](LogType type, std::string_view line) {
      const std::scoped_lock held(mutex);
      if (type == LogType::Warning) warnings.emplace_back(line);
      driverOutput(type, line);
    });
  }
  const ScopeGuard restore([&] { Log::SetOutput(driverOutput); });
  driver->SetOnline(false);
  driver->Restart();
  driver->Wait("\"New Game\"", 40);
  PlayNewGame();
  driver->Restart();
  // Nobody could sign in, so the player says to go on with the save on the device.
  driver->Tap("\"Continue\"");
  driver->Wait("HomeScene/homeCanvas", 40);
  driver->Expect("/playerData/characters/0/baseId", "279");
  EXPECT_THAT(alerts.OpenTexts(), IsEmpty());
  const std::scoped_lock lock(mutex);
  EXPECT_THAT(warnings, Contains(HasSubstr("Loading finished offline: the connection to the server is lost")).Times(2));
}

// The title offering Continue says that home is coming, at the episode of the save on the device, before the game has
// read the save, the sign-in not having settled: home's pictures are made while the title stands.
TEST_F(StartupTest, TheTitleOfferingContinueSaysHomeIsComingAtTheSavesEpisodeBeforeTheGameReadsIt) {
  Launch();
  driver->SetOnline(false);
  driver->Restart();
  driver->Wait("\"New Game\"", 40);
  PlayNewGame();
  driver->Restart();
  Tracked listener;
  std::vector<std::pair<int32_t, bool>> coming;
  Container& game = driver->GetContainer();
  game.Resolve<IProjectContextSignalBus>().Subscribe<SceneComingSignal>(
      &listener, [&](const SceneComingSignal& signal) {
        if (signal.sceneName == HOME_SCENE) {
          coming.emplace_back(signal.storyEpisode, game.Resolve<ILocalPlayerProvider>().LocalPlayer() != nullptr);
        }
      });
  driver->Wait("\"Continue\"", 40);
  EXPECT_THAT(coming, ElementsAre(std::pair{0, false}));
  driver->Tap("\"Continue\"");
  driver->Wait("HomeScene/homeCanvas", 40);
}

// A game given the address of a server that is not there (a port that takes no connections) starts as it would without
// a network: the missing server is a lost connection, which the log does not call an error, and the new game begins.
TEST_F(StartupTest, AServerAwayAtStartIsALostConnectionAndTheNewGameBegins) {
  const int closedPort = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(closedPort, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  ASSERT_EQ(bind(closedPort, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(closedPort, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string server = "ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  driver.emplace(engine::DriverOptions{.install =
                                           [server](Container& container) {
                                             Settings::Set(SERVER_SETTING, server);
                                             InstallApplication(container);
                                           },
                                       .start = StartGame,
                                       .dataFolder = folder});
  PlayNewGame();
  driver->Expect("/playerData/characters/0/baseId", "279");
  driver.reset();
  Settings::Set(SERVER_SETTING, "");
  close(closedPort);
}

// The first run plays the night long ago when the server says so (without it, the burning village comes at once, as
// above), with the old king's champions, none of whom is the player's.
TEST_F(StartupTest, AFirstRunPlaysTheIntroStageWhenTheServerAsksForIt) {
  Launch({{"startWithIntroStage", true}});
  driver->Tap("\"New Game\"");
  driver->Run(3);
  EXPECT_EQ(ActiveScene(), "ExploreScene");
  const ExploreSceneInputDto& input = *driver->GetContainer().Resolve<ExploreSceneMessage>().input;
  EXPECT_EQ(input.stageDisplayName, "Stage Intro");
  EXPECT_EQ(input.returnToSceneMethod, ReturnToSceneMethod::IntroVillageScene);
  EXPECT_FALSE(input.allowAbandon);
  std::vector<int32_t> champions;
  for (const Ref<Character>& hero : input.player->AllCharacters()) {
    champions.push_back(hero->BaseId());
    EXPECT_EQ(hero->Level(), 210);
  }
  EXPECT_THAT(champions, ElementsAre(166, 111, 131, 109, 105));
  EXPECT_THAT(driver->GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer()->AllCharacters(), IsEmpty());
}

TEST_F(StartupTest, ADamagedSaveIsKeptAsideAndANewGameBegins) {
  std::filesystem::create_directories(folder);
  const std::string damaged = "H4sIAAAAAAAA/this is no save";
  std::ofstream(folder / DataLoader::PLAYER_DATA_FILE_NAME, std::ios::binary) << damaged;
  Launch();
  driver->Allow("Tried unzipping and reading local file");
  PlayNewGame();
  std::vector<std::string> keptAside;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(std::string(DataLoader::PLAYER_DATA_FILE_NAME) + ".refused-")) {
      keptAside.push_back(ReadBytes(entry.path()));
    }
  }
  EXPECT_THAT(keptAside, ElementsAre(damaged));
  driver->Expect("/playerData/characters/0/baseId", "279");
}

// A returning player whose clock the server doubts is stopped with a word on the clock, and nothing is saved over the
// game; with the clock put right the same player is home again.
TEST_F(StartupTest, AWrongClockStopsAReturningPlayerWithoutSavingUntilItIsPutRight) {
  Launch();
  PlayNewGame();
  driver.reset();
  const std::string before = ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME);
  clockIsWrong = true;
  Launch();
  driver->Run(10);
  EXPECT_THAT(alerts.OpenTexts(), ElementsAre(WRONG_CLOCK));
  EXPECT_EQ(ActiveScene(), "InitScene");
  EXPECT_FALSE(driver->GetContainer().Resolve<SaveOnQuit>().allowSaveOnQuit);
  driver.reset();
  EXPECT_EQ(ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME), before);

  alerts.opened.clear();
  clockIsWrong = false;
  Launch();
  driver->Wait("HomeScene/homeCanvas", 40);
  driver->Expect("/playerData/characters/0/baseId", "279");
  EXPECT_THAT(alerts.OpenTexts(), IsEmpty());
}

// A returning player's start is timed from the splash to the first stage's map, once; a new game's, which waited for
// the player's choice, is not.
TEST_F(StartupTest, AReturningPlayersStartIsTimedToTheFirstStagesMap) {
  // The seconds of each start that the product's analytics heard of.
  const auto loadingTimes = [this] {
    std::vector<double> seconds;
    std::istringstream lines(ReadBytes(folder / "logs" / "analytics-product.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const auto report = nlohmann::json::parse(line);
      if (report["event"] == "LoadingComplete")
        seconds.push_back(std::stod(report["fields"]["seconds"].get<std::string>()));
    }
    return seconds;
  };
  const auto enterTheFirstStage = [this] {
    driver->Run(1);
    driver->Tap("stage1/button");
    driver->Wait("\"Explore\"", 10);
    driver->Tap("\"Explore\"");
    WaitForScene("ExploreScene");
    driver->Run(2);
  };
  Launch();
  PlayNewGame();
  enterTheFirstStage();
  EXPECT_THAT(loadingTimes(), IsEmpty());

  const auto gameTime = [this] { return driver->GetContainer().Resolve<ITimeProvider>().Now(); };
  const DateTime restarted = gameTime();
  driver->Restart();
  driver->Wait("HomeScene/homeCanvas", 40);
  enterTheFirstStage();
  const double sinceRestart = (gameTime() - restarted).TotalSeconds();
  const std::vector<double> times = loadingTimes();
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GT(times[0], 0);
  EXPECT_LE(times[0], sinceRestart);

  // The same map shown again is no part of the start.
  Container& game = driver->GetContainer();
  game.Resolve<IGameSceneManager>().LoadExploreScene(game.Resolve<ExploreSceneMessage>().input);
  WaitForScene("ExploreScene");
  driver->Run(2);
  EXPECT_EQ(loadingTimes().size(), 1u);
}

TEST_F(StartupTest, ASecondCopyOnTheSameSaveSaysSoAndLeavesTheSaveAlone) {
  Launch();
  PlayNewGame();
  const std::string before = ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME);
  {
    engine::Driver second({.install = InstallApplication, .start = StartGame, .dataFolder = folder});
    second.Wait("\"Already playing\"");
    second.Tap("\"Quit\"");
    second.Run(1);
    EXPECT_TRUE(second.GetEngine().IsQuitRequested());
  }
  EXPECT_EQ(ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME), before);
  // Once the first copy has gone, the next one plays.
  driver.reset();
  Launch();
  driver->Wait("HomeScene/homeCanvas", 40);
}

TEST_F(StartupTest, ASecondCopyWaitingOnTheSaveOffersToPlayOnceTheFirstIsClosedAndThenPlaysOnIt) {
  Launch();
  PlayNewGame();
  engine::Driver second({.install = InstallApplication, .start = StartGame, .dataFolder = folder});
  second.Wait("\"Already playing\"");
  second.Run(3);
  EXPECT_FALSE(second.Sees("\"Play\""));
  driver.reset();
  second.Wait(Format("\"{0}\"", OtherCopyWatch::FREE), 3);
  second.Tap("\"Play\"");
  second.Wait("HomeScene/homeCanvas", 40);
  // This copy holds the save now.
  engine::Driver third({.install = InstallApplication, .start = StartGame, .dataFolder = folder});
  third.Wait("\"Already playing\"");
}

}  // namespace
}  // namespace velmora
