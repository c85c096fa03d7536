#include <chrono>
#include <thread>
#include <utility>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/window/scene_turnover.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using EpisodeMapForesightTest = ScreenTest;

// Home said to be coming, as it is once a new player's hero is chosen, has its map's picture and its backdrop made
// while the screen before it stands, as the window draws it: home's first frame makes neither of them.
TEST_F(EpisodeMapForesightTest, HomeSaidToBeComingHasItsMapsPictureAndBackdropMadeBeforeItsFirstFrame) {
  StartNewPlayer();
  auto& engine = GetContainer().Resolve<engine::Engine>();
  // The screen that stands before home.
  engine.GetAssets().Provide("scenes/standing.xml", R"(<Scene><Canvas><Image color="#204060"/></Canvas></Scene>)");
  const auto firstFrameOfHome = [&](bool isSaidToCome) {
    LoadScene("Standing");
    engine::Offscreen window(engine);
    engine::Painter& painter = window.GetPainter();
    const engine::SceneTurnover turnover(engine, painter);
    window.DrawIfChanged(false);
    if (isSaidToCome) {
      GetContainer().Resolve<IProjectContextSignalBus>().Fire(SceneComingSignal{HOME_SCENE});
      EXPECT_TRUE(painter.Foresees());
      while (painter.Foresees()) {
        window.DrawIfChanged(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    const int64_t before = window.RasterisedCount();
    LoadScene(HOME_SCENE);
    while (!window.DrawIfChanged(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::pair{window.RasterisedCount() - before, painter.ForeseenCount()};
  };
  const auto [made, foreseen] = firstFrameOfHome(true);
  const auto [madeUnforeseen, none] = firstFrameOfHome(false);
  EXPECT_EQ(foreseen, 2);
  EXPECT_EQ(none, 0);
  // At least those two fewer.
  EXPECT_LE(made, madeUnforeseen - 2);
}

}  // namespace
}  // namespace velmora
