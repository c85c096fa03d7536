#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/driver/screen_reader.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HomeActionButtonsTest : public ScreenTest {
 protected:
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

}  // namespace
}  // namespace velmora
