#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/startup_fixture.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "engine/engine.h"
#include "game/backend/i_firebase_manager.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/cloud/transport/protocol.h"
#include "support/pictures.h"

namespace velmora {
namespace {

constexpr char HOME[] = "HomeScene/homeCanvas";
constexpr char ASKED[] = "\"Found newer saved data in cloud, which saved data should we load?\"";

// The start's sign-in panel, with the advisor's own dialogs on the screen and the game's own server behind it.
class SignInOptionsTest : public StartupTest {
 protected:
  SignInOptionsTest() { recordsAlerts = false; }

  void SignInWithTheSocialNetwork() {
    driver->Tap("\"Sign in\"");
    driver->Wait("\"Facebook\"");
    driver->Tap("\"Facebook\"");
  }
  // A new game on this device, signed in with the social network, played up to the home screen.
  void BeginSignedIn() {
    Launch();
    driver->Wait("\"New Game\"");
    SignInWithTheSocialNetwork();
    PlayUpToHome();
  }
  // From the title's new game, the first battle and the first hero chosen, up to the home screen.
  void PlayUpToHome() {
    PlayFirstBattle(*driver);
    driver->Wait("\"Choose\"");
    driver->Tap("Wren/selectButton");
    driver->Wait(HOME, 10);
  }
  // The sign-in's refusal acknowledged and the panel closed as a guest, then a new game begun up to the home screen.
  void CloseThePanelAndPlayAsAGuest() {
    driver->Tap("\"Ok\"");
    driver->Wait("\"Guest\"");
    driver->Tap("\"Close\"");
    driver->Tap("\"New Game\"");
    PlayUpToHome();
  }
  // The game saves in the foreground, and so uploads, when it goes out of view.
  nlohmann::json SaveAsItGoesOutOfView() {
    driver->GetEngine().SetFocused(false);
    driver->Run(1);
    driver->GetEngine().SetFocused(true);
    return SaveRecord();
  }
  // A player who began on this device signed in with the social network, and whose game is in the cloud.
  nlohmann::json PlayerInTheCloud() {
    BeginSignedIn();
    auto record = SaveAsItGoesOutOfView();
    driver.reset();
    return record;
  }
  // The day's free hero summon in the tavern: a recruit, which counts for many actions and costs nothing.
  void RecruitForFree() {
    driver->Tap("\"Recruit\"");
    driver->Wait("\"Tavern\"");
    driver->Run(1);
    driver->Tap("\"Hero Summon\"");
    driver->Wait("\"FREE!\"");
    driver->Run(1.5);
    driver->Tap("\"FREE!\"");
    driver->Wait("summonReveal/Column/collectButton", 5);
    driver->Tap("summonReveal/Column/collectButton");
    driver->Gone("summonReveal/Column/collectButton");
  }
  nlohmann::json SaveRecord() {
    return nlohmann::json::parse(driver->GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  }
  void KeepTheDevicesCopyPlayAndRestart(bool isFirstUploadRefused);
  // Another device of the same person: the server and the social network's account are what it shares.
  void MoveToAnotherDevice() {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const auto name = entry.path().filename();
      if (name != "server.db" && name != "platform_accounts.json") std::filesystem::remove_all(entry.path());
    }
  }
};

// On a new device, one with the taller screen, the player signs in with the social network and is offered the game of
// the cloud; "Cloud" brings it back, and the game goes on with it from the start.
TEST_F(SignInOptionsTest, ANewDeviceTakesTheGameBackFromTheCloud) {
  const auto cloud = PlayerInTheCloud();
  MoveToAnotherDevice();
  screenSize = {720, 1600};
  Launch();
  driver->Wait("\"New Game\"");
  SignInWithTheSocialNetwork();
  driver->Wait(ASKED);
  driver->Tap("\"Cloud\"");
  driver->Wait(HOME, 30);
  driver->Expect("/playerData/characters/0/baseId", "279");
  driver->Expect("/playerData/actionsCounter", cloud["playerData"]["actionsCounter"].dump());
}

// A device whose save is behind the cloud's, signed out: the player who signs in is asked which of the two to play,
// and the answer holds, also when it is the device's.
TEST_F(SignInOptionsTest, TheCopyThePlayerChoosesIsTheOneThatIsPlayed) {
  const auto cloud = PlayerInTheCloud();
  const int64_t cloudActions = cloud["playerData"]["actionsCounter"];
  auto behind = cloud;
  behind["playerData"]["actionsCounter"] = cloudActions - 5;
  // "Local" makes the device's copy the cloud's, so it goes last.
  for (const std::string answer : {"Cloud", "Local"}) {
    SCOPED_TRACE(answer);
    MoveToAnotherDevice();
    Launch(nlohmann::json::object(), behind.dump());
    driver->Wait("\"Continue\"");
    SignInWithTheSocialNetwork();
    driver->Wait(ASKED);
    driver->Tap("\"" + answer + "\"");
    driver->Wait(HOME, 30);
    driver->Expect("/playerData/actionsCounter", std::to_string(answer == "Local" ? cloudActions - 5 : cloudActions));
    driver.reset();
  }
}

// The player who keeps the device's copy over the cloud's newer one and plays on finds that game at the next start: the
// start's own comparison, which asks nobody, does not bring the cloud's copy back over it, though the play done since
// the choice left the device's copy with fewer actions than the cloud's. When the upload at the choice is refused,
// the next one takes its place.
void SignInOptionsTest::KeepTheDevicesCopyPlayAndRestart(bool isFirstUploadRefused) {
  BeginSignedIn();
  // This device last saw the game, as saved, a few steps before the recruit that another device then made and
  // uploaded.
  auto device = SaveAsItGoesOutOfView();
  device["playerData"]["actionsCounter"] = device["playerData"]["actionsCounter"].get<int64_t>() - 5;
  RecruitForFree();
  const int64_t cloudActions = SaveAsItGoesOutOfView()["playerData"]["actionsCounter"];
  driver.reset();

  MoveToAnotherDevice();
  Launch(nlohmann::json::object(), device.dump());
  driver->Allow("Could not upload to cloud");
  driver->Wait("\"Continue\"");
  SignInWithTheSocialNetwork();
  driver->Wait(ASKED);
  if (isFirstUploadRefused) backend.Fail(CloudOps::STORAGE_PUT, CloudErrorCode::Unavailable);
  driver->Tap("\"Local\"");
  driver->Wait(HOME, 30);
  backend.Mend(CloudOps::STORAGE_PUT);
  RecruitForFree();
  const auto played = SaveAsItGoesOutOfView();
  ASSERT_LT(played["playerData"]["actionsCounter"].get<int64_t>(), cloudActions);
  driver->Restart();
  driver->Wait(HOME, 30);
  driver->Expect("/playerData/actionsCounter", played["playerData"]["actionsCounter"].dump());
  driver->Expect("/playerData/characters/1/baseId", played["playerData"]["characters"][1]["baseId"].dump());
}

TEST_F(SignInOptionsTest, TheDevicesCopyKeptOverTheCloudsIsStillPlayedAfterARestart) {
  KeepTheDevicesCopyPlayAndRestart(false);
}

TEST_F(SignInOptionsTest, TheDevicesCopyKeptIsStillPlayedWhenItsFirstUploadWasRefused) {
  KeepTheDevicesCopyPlayAndRestart(true);
}

// The back key closes the panel over the title as its Close does, and only a second one asks whether to leave.
TEST_F(SignInOptionsTest, TheBackKeyClosesThePanelBeforeItAsksToLeave) {
  Launch();
  driver->Wait("\"New Game\"");
  driver->Tap("\"Sign in\"");
  driver->Wait("\"Guest\"");
  driver->Back();
  driver->Gone("\"Guest\"");
  driver->Run(0.5);
  EXPECT_FALSE(driver->Sees("\"Cancel\""));
  EXPECT_TRUE(driver->Sees("\"New Game\""));
  driver->Back();
  driver->Wait("\"Cancel\"");
}

// The same panel on the profile: the linked provider reads "Unlink", and choosing it unlinks the account and signs the
// provider out, with no sign-in in its place; the panel stays open with the provider offered again.
TEST_F(SignInOptionsTest, ALinkedProviderChosenAgainIsUnlinked) {
  PlayerInTheCloud();
  Launch();
  driver->Wait(HOME, 30);
  driver->Tap("\"Profile\"");
  driver->Tap("\"Manage\"");
  driver->Wait("\"Unlink\"");
  const int32_t signIns = backend.Count(CloudOps::SIGN_IN) + backend.Count(CloudOps::LINK);
  driver->Tap("\"Unlink\"");
  driver->Gone("\"Unlink\"");
  EXPECT_TRUE(driver->Sees("\"Facebook\""));
  EXPECT_EQ(backend.Count(CloudOps::UNLINK), 1);
  EXPECT_EQ(backend.Count(CloudOps::SIGN_IN) + backend.Count(CloudOps::LINK), signIns);
  driver->Tap("\"Close\"");
  driver->Wait("\"Sign in to keep your progress safe\"");
}

// A sign-in that the server refuses says so and leaves the panel open for another choice, with the New Game panel
// behind it; the player who gives up on it still begins a game.
TEST_F(SignInOptionsTest, ARefusedSignInSaysSoAndTheNewGameStillBegins) {
  backend.Fail(CloudOps::SIGN_IN, CloudErrorCode::PermissionDenied);
  Launch();
  driver->Wait("\"New Game\"");
  SignInWithTheSocialNetwork();
  driver->Wait("\"Could not connect.*please use the support button\"");
  CloseThePanelAndPlayAsAGuest();
  driver->Expect("/playerData/characters/0/baseId", "279");
}

// A sign-in with the social network while the device has no network asks the player to connect, in place of sending
// them to support, and leaves the panel for another choice: the client is as it was, not signing in for ever, so the
// game begins offline and signs in by itself once the server is back.
TEST_F(SignInOptionsTest, ASignInWithoutANetworkAsksThePlayerToConnectAndLeavesThePanelToChooseAgain) {
  Launch();
  driver->Wait("\"New Game\"");
  LocalTransport& transport = driver->GetContainer().Resolve<LocalTransport>();
  const IFirebaseManager& client = driver->GetContainer().Resolve<IFirebaseManager>();
  transport.SetOnline(false);
  driver->Run(1);
  const FirebaseStates before = client.Status();
  SignInWithTheSocialNetwork();
  driver->Wait("\"Please make sure you are connected to the internet and try again\"");
  EXPECT_EQ(client.Status(), before);
  TakePicture(*driver, "sign_in_offline");
  CloseThePanelAndPlayAsAGuest();
  transport.SetOnline(true);
  driver->Run(5);
  EXPECT_EQ(client.Status(), FirebaseStates::Ready);
}

}  // namespace
}  // namespace velmora
