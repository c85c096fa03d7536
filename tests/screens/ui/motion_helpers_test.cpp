#include "engine/input/input.h"
#include "screens/ui/motion/event_system_util.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class MotionHelpersTest : public EngineTest {};

// Input stays off until every switch that turned it off has been matched; a surplus switch on changes nothing.
TEST_F(MotionHelpersTest, TheInputSwitchCountsItsOffsAndOns) {
  Container& container = driver.GetContainer();
  container.Bind<EventSystemUtil>().As<IEventSystemUtil>();
  auto& events = container.Resolve<EventSystemUtil>();
  ASSERT_EQ(events.CurrentEventSystem(), &engine.GetInput());
  events.SetEnabled(true);
  EXPECT_TRUE(events.Enabled()) << "a switch on at a count of 0 keeps input on";
  events.SetEnabled(false);
  events.SetEnabled(false);
  events.SetEnabled(true);
  EXPECT_FALSE(events.Enabled());
  EXPECT_FALSE(engine.GetInput().IsEnabled());
  events.SetEnabled(true);
  EXPECT_TRUE(events.Enabled());
  events.SetEnabled(true);
  events.SetEnabled(false);
  EXPECT_FALSE(events.Enabled()) << "the surplus switch on was not kept";
  events.SetEnabled(true);

  LoadUi(R"(<Button id="ok" size="200 100"><Image color="white"/></Button>)");
  EXPECT_FALSE(events.CurrentSelectedObject());
  driver.TapAt({375, 667});
  EXPECT_EQ(events.CurrentSelectedObject(), &Named("ok"));
}

// A game with no engine has no input to switch or read.
TEST(EventSystemUtilTest, WithoutInputNothingIsSwitchedOrSelected) {
  Container container;
  container.Bind<EventSystemUtil>().As<IEventSystemUtil>();
  container.Start();
  auto& events = container.Resolve<IEventSystemUtil>();
  events.SetEnabled(false);
  EXPECT_FALSE(events.Enabled());
  EXPECT_FALSE(events.CurrentSelectedObject());
}

}  // namespace
}  // namespace velmora
