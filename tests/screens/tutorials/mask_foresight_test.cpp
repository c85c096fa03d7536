#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/scene_turnover.h"
#include "screens/tutorials/input_mask.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class MaskForesightTest : public ScreenTest {
 protected:
  // A new player past the first battle's lesson, on home's map, where the first stage's lesson comes next.
  void OpenHomeBeforeTheFirstStagesLesson() {
    StartNewPlayer();
    PassLessons({TutorialType::Battle});
    LoadScene("HomeScene");
    driver.Run(1);
  }
};

// The hole of the first stage's lesson, over "Explore" on the stage's popup, has its rim and ring made at the size it
// closes in to as the lesson's words come, where the game's frames are drawn; it opens and closes in drawn from them.
TEST_F(MaskForesightTest, TheHolesRimAndRingAreMadeAtTheSizeItClosesInToAsTheLessonComes) {
  OpenHomeBeforeTheFirstStagesLesson();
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

// The stage's popup that a tap on the stage opens, and the lesson's words over it, come with no frame held for their
// pictures, where the game's frames are drawn: the popup's large pictures at the size it comes to rest at are made
// while it scales in, and the advisor's portrait, frame and ribbon and the hand at the frames before the words show.
TEST_F(MaskForesightTest, ThePopupUnderTheLessonAndTheLessonsWordsShowWithNoFrameHeld) {
  OpenHomeBeforeTheFirstStagesLesson();
  engine::Engine& engine = driver.GetEngine();
  engine::Offscreen window(engine);
  engine::Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  for (int frame = 0; frame < 60; ++frame) {
    driver.Run(1.0 / 60);
    window.DrawIfChanged(false);
  }
  DrawUntilSettled(window);
  const int64_t heldBefore = painter.HeldFrameCount();
  driver.Tap("stage1/button");
  Weak<InputMask> mask;
  const int64_t foreseenBefore = painter.ForeseenCount();
  std::optional<int64_t> foreseenAsTheWordsShow;
  for (int frame = 0; frame < 600 && !(mask && mask->IsHoleOpen()); ++frame) {
    driver.Run(1.0 / 60);
    if (!mask) mask = engine.Scenes().FindFirst<InputMask>();
    window.DrawIfChanged(false);
    if (!foreseenAsTheWordsShow && mask && mask->Dialog()->Object().IsActive()) {
      foreseenAsTheWordsShow = painter.ForeseenCount();
    }
    if (painter.Foresees() || painter.MakesAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  ASSERT_TRUE(mask && mask->IsHoleOpen() && foreseenAsTheWordsShow);
  EXPECT_GE(*foreseenAsTheWordsShow - foreseenBefore, 7) << "the popup's ribbon, the advisor's portrait, parchment, "
                                                            "frame and ribbon, and the hand";
  // Whether a frame waits for a picture still being made, or is held for words past its time for them, is a race with
  // the cores that make them, which a build that is not optimised, several times slower on every core, loses.
#if defined(NDEBUG)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
  EXPECT_EQ(painter.HeldFrameCount(), heldBefore);
#endif
#endif
#endif
  static_cast<void>(heldBefore);
}

}  // namespace
}  // namespace velmora
