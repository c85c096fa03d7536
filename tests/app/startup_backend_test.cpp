#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/startup_fixture.h"
#include "core/build_info.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "engine/engine.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/player.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "game/session/scenes/scene_names.h"
#include "journeys/saved_game.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/device/desktop.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char WAITING[] = "\"My lord, please wait while we prepare the castle for your arrival*\"";
constexpr char FAILED[] = "\"Error initializing, please reopen the game\"";
constexpr char NEW_VERSION[] = "\"My lord, a new version is available\"";
constexpr char PLEASE_UPDATE[] = "\"My lord, please update to the latest version\"";
constexpr char HOME[] = "HomeScene/homeCanvas";

// The start-up as a player meets it, with the advisor's own dialogs on the screen and a backend that is slow, failing
// or gated as each test scripts it.
class BackendStartupTest : public StartupTest {
 protected:
  BackendStartupTest() { recordsAlerts = false; }

  // A player who has begun and left, signed in, with the save on the device and in the cloud.
  nlohmann::json ReturningPlayer() {
    Launch();
    PlayNewGame();
    LoseFocus();
    auto record = nlohmann::json::parse(Probe().SaveRecord());
    driver.reset();
    EXPECT_GE(backend.Count(CloudOps::STORAGE_PUT), 1);
    backend.ForgetCounts();
    return record;
  }
  // The game saves in the foreground, and so uploads, when it goes out of view.
  void LoseFocus() {
    driver->GetEngine().SetFocused(false);
    driver->Run(1);
    driver->GetEngine().SetFocused(true);
    driver->Run(1);
  }
  engine::IGameProbe& Probe() { return driver->GetContainer().Resolve<engine::IGameProbe>(); }
  // Makes the cloud copy's metadata say this.
  void CloudSays(nlohmann::json metadata) {
    backend.Rewrite(CloudOps::STORAGE_GET_METADATA,
                    [metadata](nlohmann::json& result) { result["metadata"].update(metadata); });
  }
  std::vector<std::string> OpenedUrls() {
    return dynamic_cast<RecordingDesktop&>(driver->GetContainer().Resolve<IDesktop>()).OpenedUrls();
  }
};

// The client settles after fifteen seconds: the advisor asks the player to wait from the tenth, counts the seconds in
// dots, and is gone as soon as the wait is over, so that the New Game panel takes the tap.
TEST_F(BackendStartupTest, TheWaitingDialogClosesWhenTheBackendSettlesLate) {
  backend.HoldDependencyCheck(15);
  Launch();
  driver->Run(9);
  EXPECT_FALSE(driver->Sees(WAITING));
  driver->Wait(WAITING, 3);
  driver->Run(3);
  EXPECT_TRUE(driver->Sees("\"My lord, please wait while we prepare the castle for your arrival..*\""));
  TakePicture(*driver, "startup_waiting");
  driver->Wait("\"New Game\"", 5);
  EXPECT_FALSE(driver->Sees(WAITING));
  PlayNewGame();
}

// A client that never settles is left after half a minute: a new player still begins, and a returning one gets home
// with the save on the device.
TEST_F(BackendStartupTest, ABackendThatNeverSettlesIsLeftAfterHalfAMinute) {
  const auto record = ReturningPlayer();
  backend.HoldDependencyCheck(ScriptedBackend::FOREVER);
  Launch();
  driver->Wait(WAITING, 12);
  driver->Run(16);
  EXPECT_TRUE(driver->Sees(WAITING));
  EXPECT_FALSE(driver->Sees(HOME));
  driver->Wait(HOME, 15);
  EXPECT_FALSE(driver->Sees(WAITING));
  driver->Expect("/playerData/actionsCounter", record["playerData"]["actionsCounter"].dump());
  EXPECT_EQ(backend.Count(CloudOps::STORAGE_GET_METADATA), 0);

  driver.reset();
  std::filesystem::remove_all(folder);
  Launch();
  PlayFirstBattle(*driver);
  driver->Wait("\"Choose\"", 45);
  driver->Tap("Wren/selectButton");
  driver->Wait(HOME, 10);
}

// The client cannot start at all: the advisor says so and offers only the support mail, and this run writes nothing
// over the save on the device.
TEST_F(BackendStartupTest, ABackendThatFailsStopsAtItsDialogAndLeavesTheSaveAlone) {
  ReturningPlayer();
  const std::string before = SaveFile();
  backend.FailDependencyCheck();
  Launch();
  driver->Allow("Firebase dependencies fix failed");
  driver->Allow("GameInitBehaviour: init game error");
  driver->Allow("finishLoadingWithFirebaseError");
  driver->Wait(FAILED, 5);
  TakePicture(*driver, "startup_failed");
  EXPECT_TRUE(SavingIsOff());
  driver->Tap("\"Support\"");
  driver->Run(12);
  EXPECT_TRUE(driver->Sees(FAILED));
  EXPECT_THAT(OpenedUrls(), Contains(HasSubstr("mailto:")));
  EXPECT_EQ(ActiveScene(), "InitScene");
  driver->Restart();
  driver->Run(3);
  driver.reset();
  EXPECT_EQ(SaveFile(), before);
}

// A sign-in that the backend refuses leaves a new player offline, not stuck: the game begins on the device.
TEST_F(BackendStartupTest, ANewGameBeginsWhenTheSignInIsRefused) {
  backend.Fail(CloudOps::SIGN_IN_ANONYMOUSLY, CloudErrorCode::Unavailable);
  Launch();
  driver->Allow("finishLoadingWithFirebaseError");
  PlayNewGame();
  driver->Expect("/playerData/characters/0/baseId", "279");
}

// A new game begun while the server is away plays offline, and comes online by itself when the server is back: it
// signs in, logs in, attaches its listeners and puts up the save that it made meanwhile, as a game begun online does.
TEST_F(BackendStartupTest, ANewGameBegunWithTheServerAwayComesOnlineWhenItIsBack) {
  Launch({{"save_delay_seconds", 7}});
  LocalTransport& transport = driver->GetContainer().Resolve<LocalTransport>();
  transport.SetOnline(false);
  driver->Run(1);
  PlayNewGame();
  IFirebaseManager& client = driver->GetContainer().Resolve<IFirebaseManager>();
  const IRemoteConfigManager& values = driver->GetContainer().Resolve<IRemoteConfigManager>();
  EXPECT_EQ(client.Status(), FirebaseStates::Error);
  EXPECT_EQ(backend.Count(CloudOps::SIGN_IN_ANONYMOUSLY), 0);
  EXPECT_EQ(values.State(), RemoteValuesState::Failed);
  EXPECT_EQ(values.SystemValues().SaveDelaySeconds(), 60);

  transport.SetOnline(true);
  driver->Run(5);
  // The operators' values come with the connection, where the whole run played on the defaults.
  EXPECT_EQ(values.State(), RemoteValuesState::Success);
  EXPECT_EQ(values.SystemValues().SaveDelaySeconds(), 7);
  EXPECT_EQ(client.Status(), FirebaseStates::Ready);
  EXPECT_FALSE(client.UserId().empty());
  EXPECT_EQ(backend.Count(CloudOps::SIGN_IN_ANONYMOUSLY), 1);
  EXPECT_GE(backend.Count("main-users-login"), 1);
  EXPECT_TRUE(client.IsLoggedIn());
  EXPECT_GE(backend.Count(CloudOps::DB_LISTEN), 1);
  EXPECT_GE(backend.Count(CloudOps::STORAGE_PUT), 1);
  driver->Expect("/playerData/characters/0/baseId", "279");
}

// Values that could not be fetched at start are asked for again when the player opens the settings.
TEST_F(BackendStartupTest, TheSettingsAskAgainForValuesThatCouldNotBeFetched) {
  backend.Fail(CloudOps::FETCH_CONFIG, CloudErrorCode::Unavailable);
  Launch({{"save_delay_seconds", 7}});
  PlayNewGame();
  const IRemoteConfigManager& values = driver->GetContainer().Resolve<IRemoteConfigManager>();
  EXPECT_EQ(values.State(), RemoteValuesState::Failed);
  backend.Mend(CloudOps::FETCH_CONFIG);
  driver->Tap("\"Settings\"");
  driver->Wait("\"Frame rate\"");
  driver->Run(2);
  EXPECT_EQ(values.State(), RemoteValuesState::Success);
  EXPECT_EQ(values.SystemValues().SaveDelaySeconds(), 7);
}

// Whatever the backend does with the requests of a returning player's start-up, slow beyond the game's patience or
// failing, the player gets home with the save on the device.
TEST_F(BackendStartupTest, ASlowOrFailingBackendLeavesTheReturningPlayerTheirSave) {
  struct Case {
    std::string request;
    double holdSeconds;
    bool fails;
  };
  const std::vector<Case> cases = {
      {CloudOps::STORAGE_GET_METADATA, 15, false},  {CloudOps::STORAGE_GET_METADATA, 0, true},
      {"main-users-validateClientData", 40, false}, {"main-users-validateClientData", 0, true},
      {CloudOps::CALL_FUNCTION, 40, false},
  };
  const auto record = ReturningPlayer();
  for (const auto& [request, holdSeconds, fails] : cases) {
    SCOPED_TRACE(request);
    backend.Hold(request, holdSeconds);
    if (fails) backend.Fail(request, CloudErrorCode::Internal);
    Launch();
    driver->Allow("main-users-validateClientData");
    driver->Wait(HOME, 60);
    driver->Expect("/playerData/characters/0/baseId", "279");
    driver->Expect("/playerData/actionsCounter", record["playerData"]["actionsCounter"].dump());
    driver.reset();
    backend.Mend(request);
  }
}

// A window that loses its focus saves at once and plays on, beside another window or program, so its background
// saves go on going up once the interval has passed; only a window put out of sight, as a phone's game sent to the
// background, holds them back until it is brought back.
TEST_F(BackendStartupTest, AWindowOutOfFocusGoesOnUploadingItsSaveAndOnlyAHiddenOneHoldsItBack) {
  Launch();
  PlayNewGame();
  engine::Engine& window = driver->GetEngine();
  GameFlow& flow = driver->GetContainer().Resolve<GameFlow>();
  // Plays for so many seconds, doing something each ten, and gives the uploads that went out meanwhile.
  const auto play = [&](int32_t seconds) {
    backend.ForgetCounts();
    for (int32_t played = 0; played < seconds; played += 10) {
      flow.LocalPlayer()->AddGold(10);
      ++flow.LocalPlayer()->Data().actionsCounter;
      flow.RequestSaveGame(false);
      driver->Run(10);
    }
    return backend.Count(CloudOps::STORAGE_PUT);
  };
  window.SetFocused(false);
  driver->Run(1);
  EXPECT_GE(play(370), 2);

  window.SetPaused(true);
  driver->Run(1);
  EXPECT_EQ(play(250), 0);
  window.SetPaused(false);
  EXPECT_GE(play(130), 1);
}

// The support's forced restore puts the cloud copy over a device copy that is ahead of it, and is then asked for no
// more. A cloud copy written by a later version than the device's save, which this game can still read, is compared
// as any other. A cloud copy that cannot be had (a download that never ends, damaged bytes) or whose metadata cannot be
// read leaves the device's save in play, and a forced restore still asked for; a download is never waited for without
// end.
TEST_F(BackendStartupTest, ACloudCopyIsRestoredOnlyWhenItCanBeHad) {
  enum class Download { Works, NeverEnds, Damaged };
  struct Case {
    const char* name;
    nlohmann::json metadata;
    Download download;
    int64_t localAhead;
    bool isRestored;
    std::string localVersion = {};
  };
  const nlohmann::json forced = {{"shouldForceLoadSupport", "true"}};
  const std::vector<Case> cases = {
      {"forced", forced, Download::Works, 5, true},
      {"never ends", forced, Download::NeverEnds, 5, false},
      {"damaged", forced, Download::Damaged, 5, false},
      {"unreadable metadata", {{"version", "five"}, {"actions", "many"}}, Download::Works, -5, false},
      {"later than the save", {{"version", BuildInfo::APP_VERSION}}, Download::Works, -5, true, "5.2.0"},
  };
  const auto cloud = ReturningPlayer();
  const int64_t gold = cloud["playerData"]["gold"];
  for (const auto& [name, metadata, download, localAhead, isRestored, localVersion] : cases) {
    SCOPED_TRACE(name);
    auto local = cloud;
    if (!localVersion.empty()) local["version"] = localVersion;
    const int64_t cloudActions = cloud["playerData"]["actionsCounter"];
    local["playerData"]["actionsCounter"] = cloudActions + localAhead;
    // A copy that is behind has no more gold than the cloud's, and none has less than none.
    local["playerData"]["gold"] = gold + std::max<int64_t>(0, localAhead) * 100;
    CloudSays(metadata);
    if (download == Download::NeverEnds) backend.Hold(CloudOps::WEB_GET, ScriptedBackend::FOREVER);
    if (download == Download::Damaged) {
      backend.Rewrite(CloudOps::WEB_GET, [](nlohmann::json& result) { result["data"] = "bm8gc2F2ZQ=="; });
    }
    Launch(nlohmann::json::object(), local.dump());
    driver->Allow("Could not download data");
    driver->Allow("Could not unzip online data");
    driver->Wait(HOME, 60);
    driver->Expect("/playerData/actionsCounter", std::to_string(cloudActions + (isRestored ? 0 : localAhead)));
    driver->Expect("/playerData/gold", std::to_string(isRestored ? gold : local["playerData"]["gold"].get<int64_t>()));
    EXPECT_EQ(backend.Count(CloudOps::STORAGE_UPDATE_METADATA), isRestored && metadata == forced ? 1 : 0);
    driver.reset();
    backend.Mend(CloudOps::WEB_GET);
    backend.Mend(CloudOps::STORAGE_GET_METADATA);
    backend.ForgetCounts();
  }
}

// The same player's two copies: a device copy behind the cloud's is replaced by it, one ahead of it is kept.
TEST_F(BackendStartupTest, ANewerCloudSaveIsRestoredAndAnOlderOneLeftInTheCloud) {
  const auto cloud = ReturningPlayer();
  const int64_t actions = cloud["playerData"]["actionsCounter"];
  const int64_t gold = cloud["playerData"]["gold"];
  for (const int64_t ahead : {-5, 5}) {
    SCOPED_TRACE(ahead);
    auto local = cloud;
    local["playerData"]["actionsCounter"] = actions + ahead;
    local["playerData"]["gold"] = gold + ahead * 100;
    Launch(nlohmann::json::object(), local.dump());
    driver->Wait(HOME, 30);
    const int64_t expected = ahead < 0 ? gold : gold + ahead * 100;
    driver->Expect("/playerData/gold", std::to_string(expected));
    driver.reset();
  }
  EXPECT_EQ(backend.Count(CloudOps::STORAGE_GET_DOWNLOAD_URL), 1);
}

// A cloud copy written by a later version of the game than this one stops the start-up at the advisor's word, with
// saving off, so that this run cannot write an older save over it.
TEST_F(BackendStartupTest, ACloudSaveOfALaterVersionBlocksTheGameAndTheSaveIsLeftAlone) {
  ReturningPlayer();
  const std::string before = SaveFile();
  CloudSays({{"version", "99.0.0"}});
  Launch();
  driver->Wait(PLEASE_UPDATE, 10);
  driver->Run(5);
  EXPECT_TRUE(driver->Sees(PLEASE_UPDATE));
  EXPECT_EQ(ActiveScene(), "InitScene");
  EXPECT_TRUE(SavingIsOff());
  EXPECT_EQ(backend.Count(CloudOps::STORAGE_GET_DOWNLOAD_URL), 0);
  driver->Tap("\"Update\"");
  driver->Run(1);
  EXPECT_TRUE(driver->Sees(PLEASE_UPDATE));
  EXPECT_THAT(OpenedUrls(), Contains(HasSubstr("store")));
  LoseFocus();
  driver->Restart();
  driver->Run(5);
  driver.reset();
  EXPECT_EQ(SaveFile(), before);
}

// A save with a hero this game does not know stops the start-up at the advisor's plea for a support mail, and the
// save is left for the support to look at.
TEST_F(BackendStartupTest, ASaveWithAnUnknownHeroStopsAtTheSupportPlea) {
  auto record = ReturningPlayer();
  auto stranger = record["playerData"]["characters"][0];
  stranger["baseId"] = 99999;
  record["playerData"]["characters"].push_back(stranger);
  Launch(nlohmann::json::object(), record.dump());
  const std::string before = SaveFile();
  driver->Wait("\"My lord, we couldn't load your saved data, please send a support email\"", 20);
  driver->Run(5);
  EXPECT_EQ(ActiveScene(), "InitScene");
  EXPECT_TRUE(SavingIsOff());
  driver->Tap("\"Support\"");
  driver->Run(12);
  EXPECT_THAT(OpenedUrls(), Contains(HasSubstr("mailto:")));
  LoseFocus();
  driver.reset();
  EXPECT_EQ(SaveFile(), before);
}

// A player past the stage that turns the stricter gates on is offered a newer version, which either button lets go
// by, and is blocked below the advanced players' minimum; a new player meets neither gate.
TEST_F(BackendStartupTest, TheAdvancedPlayersGatesHoldOnlyForAdvancedPlayers) {
  const std::string lateGame = ReadSavedGame("late_game.json");
  const nlohmann::json recommend = {{"rec_version", "99.0.0"}};
  const nlohmann::json advancedMinimum = {{"min_version_supported_advanced_players", "99.0.0"}};
  const auto fresh = [this] {
    driver.reset();
    std::filesystem::remove_all(folder);
  };

  for (const char* button : {"\"Continue\"", "\"Update\""}) {
    SCOPED_TRACE(button);
    Launch(recommend, lateGame, HourAfterSaving(lateGame));
    driver->Tap("\"Continue\"");
    driver->Wait(NEW_VERSION, 20);
    TakePicture(*driver, "startup_new_version");
    driver->Tap(button);
    WaitForScene(KINGDOM_SCENE);
    EXPECT_FALSE(driver->Sees(NEW_VERSION));
    EXPECT_FALSE(SavingIsOff());
    EXPECT_EQ(OpenedUrls().size(), std::string(button) == "\"Update\"" ? 1u : 0u);
    fresh();
  }

  Launch(advancedMinimum, lateGame, HourAfterSaving(lateGame));
  driver->Tap("\"Continue\"");
  driver->Wait(PLEASE_UPDATE, 20);
  driver->Run(5);
  EXPECT_EQ(ActiveScene(), "InitScene");
  EXPECT_TRUE(SavingIsOff());
  fresh();

  nlohmann::json both = recommend;
  both.update(advancedMinimum);
  Launch(both);
  PlayNewGame();
  EXPECT_FALSE(driver->Sees(NEW_VERSION));
}

}  // namespace
}  // namespace velmora
