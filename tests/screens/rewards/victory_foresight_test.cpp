#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "core/di/container.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/window/scene_turnover.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class VictoryForesightTest : public ScreenTest {};

// The victory's banner and its reason, laid out as the overlay opens, are made while it waits to show them, where the
// game's frames are drawn: the frame that shows the banner finds its ribbon made, at the size it stands at.
TEST_F(VictoryForesightTest, TheBannerIsMadeWhileTheOverlayWaitsToShowIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Run(1);
  engine::Engine& engine = driver.GetEngine();
  engine::Offscreen window(engine);
  engine::Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  DrawUntilSettled(window);
  const int64_t foreseenBefore = painter.ForeseenCount();
  GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value()->PresentChallengeCompleted(
      "The Trial", {MakeRef<PlayerReward>(RewardType::xp, 150)},
      GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(), nullptr);
  std::optional<int64_t> foreseenAsItShows;
  for (int frame = 0; frame < 600 && !foreseenAsItShows; ++frame) {
    driver.Run(1.0 / 60);
    window.DrawIfChanged(false);
    if (driver.Sees("\"The Trial\"")) foreseenAsItShows = painter.ForeseenCount();
    if (painter.Foresees() || painter.MakesAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  ASSERT_TRUE(foreseenAsItShows);
  EXPECT_GE(*foreseenAsItShows - foreseenBefore, 1) << "the banner's ribbon";
}

}  // namespace
}  // namespace velmora
