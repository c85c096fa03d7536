#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HomeActionButtonsTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;
  engine::Rect RectOf(std::string_view target) const {
    const std::vector<engine::Sighting> seen = engine::ScreenReader(driver.GetEngine()).Find(target);
    return seen.empty() ? engine::Rect{} : seen.front().rect;
  }
};

// The buttons' names once stood on whatever part of the map lay under them, and read badly over its trees.
TEST_F(HomeActionButtonsTest, TheButtonsStandOnTheirOwnStripWhereverTheMapLies) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("questsButton");
  driver.Run(1);
  driver.Drag("EpisodeMapView/scroll", {0, 500});
  driver.Run(1);
  const engine::Rect strip = RectOf("actionStrip");
  ASSERT_FALSE(strip.IsEmpty()) << "no strip under the buttons";
  for (const char* name : {"\"Quests\"", "\"Settings\"", "\"Shop\"", "\"Guild\""}) {
    const engine::Rect label = RectOf(name);
    ASSERT_FALSE(label.IsEmpty()) << name;
    const engine::Rect on = strip.Intersection(label);
    EXPECT_TRUE(on.min == label.min && on.max == label.max) << name << " lies off the strip";
  }
  TakePicture(driver, "home_action_strip");
}

// In a window wider than the phone's the buttons once bunched at the strip's left and the map's art stood 750 wide
// between flat bands: the buttons spread over the whole strip, evenly, and the art reaches across it, at every shape
// of window.
class HomeActionButtonsWindowTest : public HomeActionButtonsTest,
                                    public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HomeActionButtonsWindowTest() : HomeActionButtonsTest(DateTime::Now(), GetParam().first, GetParam().second) {}
};

TEST_P(HomeActionButtonsWindowTest, TheButtonsSpreadOverTheStrip) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("questsButton");
  driver.Run(1);
  const engine::Rect strip = RectOf("actionStrip");
  ASSERT_FALSE(strip.IsEmpty());
  std::vector<engine::Rect> buttons;
  for (const char* name : {"shopButton", "guildButton", "questsButton", "settingsButton"}) {
    buttons.push_back(RectOf(name));
    ASSERT_FALSE(buttons.back().IsEmpty()) << name;
  }
  const float width = strip.Width();
  EXPECT_LT(buttons.front().min.x - strip.min.x, width / 10);
  EXPECT_LT(strip.max.x - buttons.back().max.x, width / 10);
  const float gap = buttons[1].min.x - buttons[0].max.x;
  for (size_t i = 1; i < buttons.size(); ++i) EXPECT_NEAR(buttons[i].min.x - buttons[i - 1].max.x, gap, 2) << i;
  const Weak<EpisodeMapView> map = driver.GetEngine().Scenes().FindFirst<EpisodeMapView>();
  ASSERT_TRUE(map);
  // Across the screen the x of a rectangle counts alike whichever way its y runs.
  const engine::Rect art = map->Object().Find("picture")->ScreenRect();
  EXPECT_LE(art.min.x, strip.min.x + 0.5f) << "a band left of the map's art";
  EXPECT_GE(art.max.x, strip.max.x - 0.5f) << "a band right of the map's art";
  TakePicture(driver, "home_action_strip_" + std::to_string(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Windows, HomeActionButtonsWindowTest, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
