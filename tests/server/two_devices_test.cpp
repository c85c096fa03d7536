/*
 * Plays one account on two complete games in one process and checks that an uploaded save and a
 * change listener still work after the server is replaced by a newly opened one. The games reach
 * the server through an endpoint reference handed to their transport. Each game acts in its own
 * runtime, which Do enters before running frames, so what a callback brings is read after Do
 * returns.
 */
#include "game/arena/arena_player.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/install_game.h"
#include "game/save/file/save_files.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/settings.h"
#include "server/install_server.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Opens the server on its database in the test's own data folder.
Ref<ICloudEndpoint> StartServer() {
  Container container;
  InstallServer(container);
  return container.ResolveRef<ICloudEndpoint>();
}

// A whole game with folders and frames of its own.
struct Device {
  Device(const Ref<ICloudEndpoint>& server, const char* person) {
    Settings::Set("cloudStorageUrl", "files://bucket");
    Settings::Set("account.social", person);
    InstallGame(container, TestGame::ContentDir());
    InstallFakeServices(container);
    FakeSession::Install(container);
    container.BindInstance(server);
    container.Start();
    // Do serves here for its runtime and its thirty frames, in which the sign-in can finish before
    // the test uses the device.
    Do([&](IFirebaseManager&) { container.Resolve<GameFacebookAuthProvider>().SignIn(nullptr); });
  }

  ~Device() {
    const auto entered = runtime.Enter();
    // Queued work goes first, so that none of it runs on services already disposed.
    runtime.Loop().Clear();
    container.Dispose();
  }

  void Do(const std::function<void(IFirebaseManager&)>& action) {
    const auto entered = runtime.Enter();
    action(container.Resolve<IFirebaseManager>());
    runtime.Loop().RunFrames(30);
  }

  void ConnectTo(const Ref<ICloudEndpoint>& server) {
    Do([&](IFirebaseManager&) { container.Resolve<LocalTransport>().SetEndpoint(server); });
  }

  std::optional<std::string> DownloadSave() {
    std::optional<std::string> text;
    Do([&](IFirebaseManager& client) {
      // The callback writes to a local, so the reply has to come within Do's frames; without one
      // the result stays empty.
      client.StorageManager().GetSaveDataFromCloud([&](const auto& downloaded) { text = downloaded; });
    });
    return text;
  }

  // Declared before the container, and so destroyed after it.
  Runtime runtime;
  Container container;
};

TEST(TwoDevicesTest, ASaveAndAListenerSurviveARestartOfTheServer) {
  Runtime& host = Runtime::Current();
  Ref<ICloudEndpoint> server = StartServer();
  Device phone(server, "ann-secret-proof");
  Device tablet(server, "ann-secret-proof");
  phone.Do([](IFirebaseManager& client) {
    client.StorageManager().UploadSaveFile(DataLoader::Zip("save"), FileMetadata{{"actions", "1"}}, true, nullptr);
  });
  EXPECT_EQ(tablet.DownloadSave(), "save");

  bool sawRecord = false;
  tablet.Do([&](IFirebaseManager& client) {
    client.OnArenaPlayerUpdated.Add([&] { sawRecord = true; });
    client.ListenToPlayerChanges(client.UserId());
  });
  for (Device* device : {&phone, &tablet}) device->ConnectTo(nullptr);
  {
    const auto entered = host.Enter();
    // Released first, since a plain assignment would still hold the old server while the new one
    // opens.
    server = nullptr;
    server = StartServer();
  }
  for (Device* device : {&phone, &tablet}) device->ConnectTo(server);
  EXPECT_EQ(tablet.DownloadSave(), "save");

  // Earlier calls don't count: only a change pushed after the restart may set it, and the tablet
  // hasn't subscribed again.
  sawRecord = false;
  phone.Do([&](IFirebaseManager& client) {
    FakeSession& session = phone.container.Resolve<FakeSession>();
    session.StartNewGame();
    client.Login(session.LocalPlayer());
    const auto record = MakeRef<ArenaExtendedPlayer>(client.UserId());
    record->name = "Annabel";
    client.SaveCurrentPlayer(record);
  });
  // The phone's Do ran only the phone's frames; the tablet needs its own to receive the change.
  tablet.Do([](IFirebaseManager&) {});
  EXPECT_TRUE(sawRecord);
}

}  // namespace
}  // namespace velmora
