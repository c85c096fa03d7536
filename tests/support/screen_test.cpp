#include "support/screen_test.h"

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/driver/i_game_probe.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "support/engine_test.h"

namespace velmora {

ScreenTest::ScreenTest(DateTime now) : driver({.install = InstallApplication, .now = now}) {}

ScreenTest::ScreenTest(DateTime now, int width, int height)
    : driver({.install = InstallApplication, .now = now, .width = width, .height = height}) {}

void ScreenTest::LoadPlayer() {
  Container& container = GetContainer();
  container.Start();
  const Task<> loading = container.Resolve<GameLoader>().StartLoading();
  driver.Run(1);
  auto& backend = container.Resolve<IFirebaseManager>();
  if (backend.Status() == FirebaseStates::WaitingForAuthChoice) backend.AuthenticateAnonymously(nullptr);
  driver.GetEngine().Frames().Await(loading);
  container.Resolve<DataSaver>().SetEnabledSaving(true);
  driver.CheckLog();
}

void ScreenTest::StartNewPlayer(int32_t heroId) {
  LoadPlayer();
  {
    // As the intro's choice does.
    const ScopedViewingContext choosing(PlayerViewingContext::DEFAULT_HEAL,
                                        PlayerViewingContextSource::SelectionManager);
    GetContainer().Resolve<GameFlow>().SetSelectedHero(MakeRef<Character>(heroId, 1));
  }
  driver.Run(1);
}

void ScreenTest::StartFromSave(const std::string& json) {
  GetContainer().Resolve<engine::IGameProbe>().ImportSave(json);
  LoadPlayer();
}

void ScreenTest::LoadScene(const std::string& sceneName) {
  GetContainer().Resolve<engine::SceneManager>().Load(sceneName);
  driver.Run(FrameLoop::DEFAULT_FRAME_SECONDS);
}

Player& ScreenTest::Me() const { return *GetContainer().Resolve<GameFlow>().LocalPlayer(); }

void ScreenTest::CloseTheSessionOffer() {
  driver.Wait("offerScreen/window/closeButton");
  driver.Tap("offerScreen/window/closeButton");
  driver.Gone("offerScreen/window/closeButton");
  driver.Run(0.5);
}

std::string ScreenTest::TakeErrors() { return velmora::TakeErrors(driver); }

}  // namespace velmora
