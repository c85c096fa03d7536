#include <gmock/gmock.h>

#include <vector>

#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class QuitSceneTest : public ScreenTest {};

// The farewell once ran from one edge of the screen to the other; it keeps a margin on either side.
TEST_F(QuitSceneTest, TheFarewellKeepsClearOfTheScreensEdges) {
  StartNewPlayer();
  LoadScene("QuitScene");
  driver.Run(0.2);
  const std::vector<engine::Sighting> seen = engine::ScreenReader(driver.GetEngine()).Find("\"Farewell, my lord\"");
  ASSERT_EQ(seen.size(), 1u);
  const engine::Rect screen = driver.GetEngine().GetViewport().ScreenRect();
  EXPECT_GE(seen[0].rect.min.x - screen.min.x, 40.0f);
  EXPECT_GE(screen.max.x - seen[0].rect.max.x, 40.0f);
  TakePicture(driver, "farewell");
}

}  // namespace
}  // namespace velmora
