#include "core/di/container.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/window/scene_turnover.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class AnimatedPopupTest : public ScreenTest {};

// An announcement's banner and rays are made on other cores as it is asked for, at the size they stand at once it has
// come in, where the game's frames are drawn: growing in, the banner neither holds a frame for them nor makes them
// again once it stands.
TEST_F(AnimatedPopupTest, AnAnnouncementsLargePicturesAreMadeAsItIsAskedForAndItsFramesAreNotHeld) {
  StartNewPlayer();
  driver.Wait("HomeScene/homeCanvas");
  engine::Engine& engine = driver.GetEngine();
  engine::Offscreen window(engine);
  engine::Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  DrawUntilSettled(window);
  const Ref<AnnouncementsPopupData> data = GetContainer().ResolveRef<AnnouncementsPopupData>();
  data->Message = "Stage complete!";
  const Task<> raised = GetContainer().Resolve<IAnimatedPopupService>().RaisePopup(data);
  EXPECT_TRUE(painter.Foresees()) << "at once, before its scene loads";
  DrawUntilSettled(window);
  EXPECT_EQ(painter.ForeseenCount(), 2) << "the banner's ribbon and its rays";
  const int64_t held = painter.HeldFrameCount();
  for (int frame = 0; frame < 60; ++frame) {
    driver.Run(1.0 / 60);
    window.DrawIfChanged(false);
  }
  EXPECT_TRUE(driver.Sees("\"Stage complete!\""));
  EXPECT_EQ(painter.HeldFrameCount(), held);
}

}  // namespace
}  // namespace velmora
