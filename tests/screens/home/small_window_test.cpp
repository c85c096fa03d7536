#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "journeys/saved_game.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A 1366x768 desktop opens the game at 388x691, where the kingdom's timers and the small labels of its buttons were 7
// to 10 pixels tall. Each label drawn at its own size, in the kingdom and on the episode map of a player far into the
// story, is 11 pixels or more.
class SmallWindowTest : public ScreenTest, public testing::WithParamInterface<std::string> {
 protected:
  SmallWindowTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), 388, 691) {}
};

TEST_P(SmallWindowTest, NoLabelIsDrawnUnderElevenPixels) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene(GetParam());
  driver.Run(3);
  const float pixelsPerUnit = driver.GetEngine().GetViewport().PixelsPerUnit();
  int checked = 0;
  for (const engine::Sighting& seen : engine::ScreenReader(driver.GetEngine()).Find("\"*\"")) {
    const Weak<engine::Text> text = seen.object->Get<engine::Text>();
    if (!text) continue;
    // Pictures of the map that scale with it carry their names with them; everything else is drawn at its own size.
    const float scale = seen.object->LocalToScreen().Scale().y;
    if (std::abs(scale - 1) > 0.01f) continue;
    EXPECT_GE(text->ShownFontSize() * pixelsPerUnit, 11 - 0.01f)
        << seen.object->Path() << " \"" << text->GetText() << "\"";
    ++checked;
  }
  EXPECT_GT(checked, 10);
  TakePicture(driver, "small_window_" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SmallWindowTest, testing::Values("KingdomScene", "HomeScene"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velmora
