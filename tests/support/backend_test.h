#pragma once

#include "game/backend/i_firebase_manager.h"
#include "platform/settings.h"
#include "support/fakes/fake_session.h"
#include "support/fakes/scripted_server.h"
#include "support/test_game.h"

namespace velmora {

// The game with its real backend client, connected to a scripted server.
class BackendTest : public TestGame {
 protected:
  BackendTest() {
    Settings::Set("cloudStorageUrl", "files://bucket");
    container.BindInstance(server).As<ICloudEndpoint>();
  }

  IFirebaseManager& Client() { return Get<IFirebaseManager>(); }
  // Long enough for a few round trips.
  void Settle() { Loop().RunFrames(20); }

  void SignIn() { Loop().Await(Client().AuthenticateAnonymously()); }

  // Also starts a new game.
  void SignInAndLogIn() {
    SignIn();
    Get<FakeSession>().StartNewGame();
    Client().Login(Get<FakeSession>().LocalPlayer());
    Settle();
  }

  Ref<ScriptedServer> server = MakeRef<ScriptedServer>();
};

}  // namespace velmora
