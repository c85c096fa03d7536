#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/window/scene_turnover.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_type.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class IntroForesightTest : public ScreenTest {
 protected:
  // What the village's night, said to be coming, has made where the game's frames are drawn, in a window of its own.
  int64_t ForeseenOfTheNight() {
    engine::Engine& engine = driver.GetEngine();
    engine::Offscreen window(engine);
    engine::Painter& painter = window.GetPainter();
    const engine::SceneTurnover turnover(engine, painter);
    DrawUntilSettled(window);
    const int64_t before = painter.ForeseenCount();
    GetContainer().Resolve<IProjectContextSignalBus>().Fire(SceneComingSignal{INTRO_VILLAGE_ATTACK_SCENE});
    EXPECT_TRUE(painter.Foresees()) << "at once";
    DrawUntilSettled(window);
    return painter.ForeseenCount() - before;
  }
};

// The night's vista and its fire are made while the title offers a new game; the choice of a hero, which the old
// guard's battle keeps out of sight until it is won, is left for then, and made with them where that battle is behind
// the player.
TEST_F(IntroForesightTest, TheNightsVistaIsMadeAheadAndTheChoiceOnlyWhereItComesFirst) {
  StartNewPlayer();
  driver.Wait("HomeScene/homeCanvas");
  ASSERT_FALSE(GetContainer().Resolve<ITutorialService>().TutorialWasPlayed(TutorialType::Battle));
  EXPECT_EQ(ForeseenOfTheNight(), 2) << "the vista and its fire";
  PassLessons({TutorialType::Battle});
  EXPECT_EQ(ForeseenOfTheNight(), 4) << "the vista, its fire, the choice's backdrop and its ribbon";
}

}  // namespace
}  // namespace velmora
