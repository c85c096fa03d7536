#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/scene_turnover.h"
#include "screens/tutorials/input_mask.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class MaskForesightTest : public ScreenTest {};

// The hole of the first stage's lesson, over "Explore" on the stage's popup, has its rim and ring made at the size it
// closes in to as the lesson's words come, where the game's frames are drawn; it opens and closes in drawn from them.
TEST_F(MaskForesightTest, TheHolesRimAndRingAreMadeAtTheSizeItClosesInToAsTheLessonComes) {
  StartNewPlayer();
  PassLessons({TutorialType::Battle});
  LoadScene("HomeScene");
  driver.Run(1);
  engine::Engine& engine = driver.GetEngine();
  engine::Offscreen window(engine);
  engine::Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  window.DrawIfChanged(false);
  driver.Tap("stage1/button");
  Weak<InputMask> mask;
  for (int frame = 0; frame < 600 && !(mask && mask->IsHoleOpen()); ++frame) {
    driver.Run(1.0 / 60);
    window.DrawIfChanged(false);
    if (!mask) mask = engine.Scenes().FindFirst<InputMask>();
    if (painter.Foresees()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(mask && mask->IsHoleOpen());
  EXPECT_GE(painter.ForeseenCount(), 2) << "the hole's rim and its ring";
  EXPECT_TRUE(mask->Object().Find("holeRim")->IsActive()) << "placed again as it opens";
}

}  // namespace
}  // namespace velmora
