#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "screens/tutorials/input_mask.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The mask over a page that the player reads: the first stage's lesson on the stage's popup, at the phone's size and
// at a taller one.
class MaskLayoutTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  MaskLayoutTest() : ScreenTest(DateTime::Now(), GetParam().first, GetParam().second) {}

  void SetUp() override {
    StartNewPlayer();
    PassLessons({TutorialType::Battle});
    LoadScene("HomeScene");
    driver.Run(1);
    driver.Tap("stage1/button");
    driver.Wait("\"Raiders are burning the fields*\"", 10);
  }

  static Rect ScreenRectOf(const engine::SceneObject& root, const std::string& path) {
    const Weak<engine::SceneObject> found = root.Find(path);
    return found ? found->ScreenRect() : Rect{};
  }
};

// "Skip" stands on the advisor's parchment below the portrait: it covers neither the stage's name and story that the
// player reads, nor the hole over "Explore", nor the advisor's face, name and words, and leaves room beside the words;
// and the advisor's ribbon leaves the story in sight.
TEST_P(MaskLayoutTest, SkipAndTheDialogLeaveThePagesWordsAndTheHoleInSight) {
  driver.Wait("\"Skip\"", InputMask::SKIP_DELAY_SECONDS + 2);
  driver.Run(1);
  const Weak<InputMask> mask = driver.GetEngine().Scenes().FindFirst<InputMask>();
  ASSERT_TRUE(mask);
  const engine::SceneObject& page = driver.GetEngine().Scenes().Find("HomeScene")->Root();
  const engine::SceneObject& dialog = mask->Dialog()->Object();
  const Rect skip = ScreenRectOf(mask->Object(), "tapToSkip");
  ASSERT_FALSE(skip.IsEmpty());
  const Rect parchment = ScreenRectOf(dialog, "box");
  EXPECT_TRUE(parchment.Contains(skip.min) && parchment.Contains(skip.max));
  for (const auto& [root, kept] : {std::pair{&page, "stageTitle"},
                                   {&page, "stageDescription"},
                                   {&mask->Object(), "facade"},
                                   {&dialog, "speakerName"},
                                   {&dialog, "portrait"},
                                   {&dialog, "saying"}}) {
    SCOPED_TRACE(kept);
    const Rect rect = ScreenRectOf(*root, kept);
    ASSERT_FALSE(rect.IsEmpty());
    EXPECT_FALSE(rect.Overlaps(skip));
  }
  EXPECT_FALSE(ScreenRectOf(dialog, "speakerName").Overlaps(ScreenRectOf(page, "stageDescription")));
  EXPECT_GE(ScreenRectOf(dialog, "saying").min.x - skip.max.x, 20) << "Skip crowds the advisor's words";
}

// The mask dims the whole screen, the page and the map beneath it alike, but for the hole over "Explore".
TEST_P(MaskLayoutTest, TheShadeCoversTheWholeScreenButTheHole) {
  const Weak<InputMask> mask = driver.GetEngine().Scenes().FindFirst<InputMask>();
  ASSERT_TRUE(mask);
  for (int frame = 0; frame < 100 && !mask->IsHoleOpen(); ++frame) driver.Run(0.05);
  ASSERT_TRUE(mask->IsHoleOpen());
  const Rect screen = ScreenRectOf(mask->Object(), "maskCanvas");
  const Rect hole = ScreenRectOf(mask->Object(), "holeRim");
  std::vector<Rect> shade;
  for (const char* strip : {"dimAbove", "dimBelow", "dimLeft", "dimRight"}) {
    const Weak<engine::SceneObject> found = mask->Object().Find(strip);
    if (found && found->IsActive()) shade.push_back(found->ScreenRect());
  }
  ASSERT_FALSE(hole.IsEmpty());
  int bare = 0;
  for (float x = screen.min.x + 5; x < screen.max.x; x += 20) {
    for (float y = screen.min.y + 5; y < screen.max.y; y += 20) {
      const Vector2 point{x, y};
      if (!hole.Contains(point) && std::ranges::none_of(shade, [&](const Rect& s) { return s.Contains(point); })) {
        ++bare;
      }
    }
  }
  EXPECT_EQ(bare, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MaskLayoutTest,
                         testing::Values(std::pair{750, 1334}, std::pair{720, 1600}, std::pair{900, 1334},
                                         std::pair{1300, 900}, std::pair{388, 691}));

}  // namespace
}  // namespace velmora
