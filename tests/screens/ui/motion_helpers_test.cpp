#include "core/async/frame_loop.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "platform/settings.h"
#include "screens/ui/motion/animation_helper.h"
#include "screens/ui/motion/animator_extension_methods.h"
#include "screens/ui/motion/canvas_safe_rect.h"
#include "screens/ui/motion/event_system_util.h"
#include "screens/ui/motion/scene_functions.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

class MotionHelpersTest : public EngineTest {
 protected:
  MotionHelpersTest() {
    engine.Components().Add<CanvasSafeRect>("CanvasSafeRect");
    engine.Components().Add<SafeRectTransform>("SafeRectTransform");
  }

  // Two screens of a phone, each with its UI in the safe area and bands over the rest, and a banner fitted once.
  void LoadScreens() {
    LoadScene(R"(
      <Canvas id="first" component="CanvasSafeRect" safeAreaTransform="#safe" fadeTopTransform="#top"
              fadeBottomTransform="#bottom">
        <Image id="top" color="black" anchor="fill"/>
        <Image id="bottom" color="black" anchor="fill"/>
        <Node id="safe" anchor="fill"><Image id="bar" color="white" left="0" right="0" top="0" height="100"/></Node>
      </Canvas>
      <Canvas id="second" component="CanvasSafeRect" safeAreaTransform="#secondSafe">
        <Node id="secondSafe" anchor="fill"/>
        <Node id="banner" component="SafeRectTransform" anchor="fill"/>
      </Canvas>)");
  }

  Rect ScreenRectOf(std::string_view path) const { return Named(path).ScreenRect(); }
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << "which spans " << arg.min.x << " " << arg.min.y << " " << arg.max.x << " " << arg.max.y;
  return std::abs(arg.min.x - left) < 0.01f && std::abs(arg.min.y - bottom) < 0.01f &&
         std::abs(arg.max.x - right) < 0.01f && std::abs(arg.max.y - top) < 0.01f;
}

// A desktop window is safe all over: the UI fills the screen and the bands have no height, at any window size.
TEST_F(MotionHelpersTest, WithoutASafeAreaTheUiFillsTheScreenAndTheBandsAreFlat) {
  for (const auto [width, height] : {std::pair{750, 1334}, std::pair{1080, 1920}, std::pair{1600, 1000}}) {
    engine.GetViewport().SetPixelSize(width, height);
    LoadScreens();
    const Vector2 screen = engine.GetViewport().Size();
    EXPECT_EQ(Named("safe").AnchorMin(), Vector2(0, 0)) << width << "x" << height;
    EXPECT_EQ(Named("safe").AnchorMax(), Vector2(1, 1)) << width << "x" << height;
    EXPECT_THAT(ScreenRectOf("safe"), Spans(0, 0, screen.x, screen.y));
    EXPECT_EQ(ScreenRectOf("top").Height(), 0);
    EXPECT_EQ(ScreenRectOf("bottom").Height(), 0);
    driver.Run(0.1);
    EXPECT_EQ(Named("banner").AnchorMax(), Vector2(1, 1));
  }
}

// A phone's notch and home bar, given in the window's pixels: the UI stands between them and the bands fill them.
TEST_F(MotionHelpersTest, TheUiFitsAPhonesSafeAreaAndTheBandsFillTheRest) {
  Settings::Set("safeAreaInsets", "0 176 0 136");
  engine.GetViewport().SetPixelSize(1500, 2668);  // two pixels to a unit
  LoadScreens();
  driver.Run(0.1);
  EXPECT_THAT(ScreenRectOf("safe"), Spans(0, 68, 750, 1246));
  EXPECT_THAT(ScreenRectOf("bar"), Spans(0, 1146, 750, 1246)) << "the top bar stands below the notch";
  EXPECT_THAT(ScreenRectOf("top"), Spans(0, 1246, 750, 1334));
  EXPECT_THAT(ScreenRectOf("bottom"), Spans(0, 0, 750, 68));
  EXPECT_THAT(ScreenRectOf("secondSafe"), Spans(0, 68, 750, 1246));
  EXPECT_THAT(ScreenRectOf("banner"), Spans(0, 68, 750, 1246));

  // Turned on its side: every screen fits itself again, not only the first to see the change; the banner, fitted
  // once, stays.
  Settings::Set("safeAreaInsets", "176 0 0 0");
  driver.Run(0.1);
  EXPECT_THAT(ScreenRectOf("safe"), Spans(88, 0, 750, 1334));
  EXPECT_THAT(ScreenRectOf("secondSafe"), Spans(88, 0, 750, 1334));
  EXPECT_EQ(ScreenRectOf("top").Height(), 0);
  EXPECT_THAT(ScreenRectOf("banner"), Spans(0, 68, 750, 1246));
}

// What the setting gives, and what it does with insets that are not four numbers or that cross.
TEST(SafeAreaTest, TheSettingTakesFourInsetsOrLeavesTheWholeWindow) {
  const struct {
    const char* insets;
    WindowArea area;
  } cases[] = {
      {"", {0, 0, 100, 200}},
      {"10 20 30 40", {10, 20, 60, 140}},
      {"  10  20 30 40 ", {10, 20, 60, 140}},
      {"10 20 30", {0, 0, 100, 200}},
      {"10 20 30 40 50", {0, 0, 100, 200}},
      {"10 top 30 40", {0, 0, 100, 200}},
      {"-10 20 30 40", {0, 20, 70, 140}},
      {"80 0 80 0", {80, 0, 0, 200}},
      {"0 300 0 0", {0, 200, 100, 0}},
  };
  for (const auto& [insets, area] : cases) {
    Settings::Set("safeAreaInsets", insets);
    EXPECT_EQ(SafeArea(100, 200), area) << '"' << insets << '"';
  }
}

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

// A badge grows from nothing to its size in half a second at a multiplier of 2, slow at both ends and half grown half
// way; it is shown at its size on the frame after that time, and the motion then ends.
TEST_F(MotionHelpersTest, AnObjectScalesInWithTheSmoothStepOverTheInverseOfItsMultiplier) {
  LoadUi(R"(<Image id="badge" color="white" size="100" scale="0"/>)");
  const Weak<SceneObject> badge = &Named("badge");
  constexpr double FRAME = 1.0 / 16;
  FrameLoop::Current().Step(FRAME);
  const auto growing = AnimationHelper::SmoothObjectScale(0, 1, badge, 2);
  EXPECT_EQ(badge->Scale(), Vector2(0, 0)) << "its first frame shows the scale it had";
  std::vector<float> shown;
  for (int frame = 0; frame < 8; ++frame) {
    FrameLoop::Current().Step(FRAME);
    shown.push_back(badge->Scale().x);
    EXPECT_EQ(badge->Scale().y, badge->Scale().x);
  }
  EXPECT_EQ(shown.at(0), 0.04296875f) << "slow to start: 3s² - 2s³ of an eighth";
  EXPECT_EQ(shown.at(3), 0.5f);
  EXPECT_EQ(shown.at(6), 1 - 0.04296875f) << "and slow to land";
  EXPECT_EQ(shown.at(7), 1);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_FALSE(growing.IsDone());
  FrameLoop::Current().Step(FRAME);
  EXPECT_TRUE(growing.IsDone());

  // At its end already: it is made even once, and that is all.
  badge->SetScale({1, 0.5f});
  const auto still = AnimationHelper::SmoothObjectScale(0, 1, badge, 2);
  EXPECT_EQ(badge->Scale(), Vector2(1, 1));
  FrameLoop::Current().Step(FRAME);
  EXPECT_TRUE(still.IsDone());

  // An object that goes on the way ends the motion.
  badge->SetScale(0);
  const auto cut = AnimationHelper::SmoothObjectScale(0, 1, badge, 2);
  badge->Destroy();
  FrameLoop::Current().Step(FRAME);
  EXPECT_TRUE(cut.IsDone());
}

// A count shows each step and lands on its end within a second, up or down, however large its numbers: past 2^24 a
// float cannot hold the end, and the last step used to miss it and count for ever.
TEST_F(MotionHelpersTest, ACountLandsOnItsEndWithinASecond) {
  for (const auto [from, to] :
       {std::pair{0, 40}, std::pair{40, 0}, std::pair{0, 123456789}, std::pair{-7, 2147483647}}) {
    std::vector<int32_t> shown;
    FrameLoop::Current().Step(0.1);
    const auto counting = AnimationHelper::SmoothCount(from, to, [&](int32_t value) { shown.push_back(value); });
    for (int frame = 0; frame < 11 && !counting.IsDone(); ++frame) FrameLoop::Current().Step(0.1);
    EXPECT_TRUE(counting.IsDone()) << from << " to " << to;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), from);
    EXPECT_EQ(shown.back(), to);
    EXPECT_GT(shown.size(), 3u) << "it counts in steps";
    EXPECT_TRUE(from < to ? std::ranges::is_sorted(shown) : std::ranges::is_sorted(shown, std::greater<>()));
  }
}

// An object keeps one of a component that it must hold once, and a second add says so; a component's path names its
// object's ancestors from the root, with dots.
TEST_F(MotionHelpersTest, ASingletonComponentIsAddedOnceAndAPathNamesTheRootFirst) {
  const SceneObject& root = LoadScene(R"(<Node id="A"><Node id="B"><Button id="C"/></Node></Node>)");
  SceneObject& c = Named("C");
  const Weak<Button> button = c.Get<Button>();
  EXPECT_EQ(GetPath(*button), root.Name() + ".A.B.C");

  const LogCapture log;
  EXPECT_EQ(AddSingletonComponent<Button>(c), button);
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Trying to add Button again, skipping")));
  const Weak<Animator> animator = AddSingletonComponent<Animator>(c);
  ASSERT_TRUE(animator);
  EXPECT_EQ(c.Get<Animator>(), animator);
  EXPECT_EQ(log.warnings.size(), 1u);

  // Without a controller it has no parameters; with one, exactly those that it names.
  EXPECT_FALSE(HasParameter(*animator, "Open"));
  animator->SetController("ui/pop");
  EXPECT_FALSE(HasParameter(*animator, "Open"));
  animator->SetController("ui/speech_bubble");
  EXPECT_TRUE(HasParameter(*animator, "ShouldShow"));
  EXPECT_FALSE(HasParameter(*animator, "shouldshow"));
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
