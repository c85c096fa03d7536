/*
 * Runs small visual effects and buttons through simulated time and checks the alpha, position,
 * scale, tick count or scene load that they leave behind. The fixture loads one gallery, and the
 * tests pick their parts out of it by name, so names and settings there must agree with the
 * numbers here. Time is moved on through the driver, and the waits within a test add up: a changed
 * wait shifts what every later check in that test sees. Tolerances are used where a frame more or
 * less may matter, exact values where an effect must end on its limit.
 */
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/controls/scroll_view.h"
#include "engine/templates/component_registry.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/ui/buttons/holdable_button.h"
#include "screens/ui/effects/fades.h"
#include "screens/ui/effects/motion_effects.h"
#include "screens/ui/effects/parallax.h"
#include "screens/ui/effects/widget_effects.h"
#include "screens/ui/install_common_widgets.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

// Remembers the kingdom loads that it was asked for.
class KingdomLoads : public IGameSceneManager {
 public:
  void NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto>, bool) override {}
  void LoadSceneWithoutLoadingCanvas(const std::string&) override {}
  void LoadSplashScene(GameSceneLoadMode) override {}
  void LoadBattleScene(GameSceneLoadMode) override {}
  // The loads that no test looks at finish at once with no scene.
  GameSceneLoad LoadExploreScene(Ref<ExploreSceneInputDto>) override { co_return nullptr; }
  GameSceneLoad LoadHomeScene(std::optional<HomeSceneInputDto>, LoadingCanvasMode, SceneProgressCallback,
                              bool) override {
    co_return nullptr;
  }
  GameSceneLoad LoadKingdomScene(std::optional<KingdomSceneInputDto> input, LoadingCanvasMode mode,
                                 SceneProgressCallback, bool) override {
    // With no input the first of the pair stays empty, which tells such a load apart from one that
    // names a screen.
    loads.emplace_back(input ? std::optional(input->screenToShow) : std::nullopt, mode);
    co_return nullptr;
  }
  GameSceneLoad LoadArenaScene(ArenaSceneInputDto) override { co_return nullptr; }
  GameSceneLoad LoadGuildScene(GuildSceneInputDto, bool) override { co_return nullptr; }
  GameSceneLoad LoadCutscene(std::string, CutsceneMessageInputDto) override { co_return nullptr; }
  GameSceneLoad LoadScene(std::string, GameSceneLoadMode, LoadingCanvasMode, SceneProgressCallback) override {
    co_return nullptr;
  }
  Task<> UnloadScene(std::string) override { co_return; }

  // One entry for each call, in the order of the calls, so its size counts the loads.
  std::vector<std::pair<std::optional<KingdomScreenToShow>, LoadingCanvasMode>> loads;
};

class EffectsTest : public EngineTest {
 protected:
  // The common widgets are installed before the markup that uses them is loaded. A test that needs
  // one more component, such as TextBlink, adds it before its own LoadUi.
  EffectsTest() {
    InstallCommonWidgets(driver.GetContainer());
    LoadUi(R"(<Include id="gallery" template="gallery/effects"/>)");
  }

  // The name may be a path below the gallery, such as "clouds/near/nearCloud". It must exist
  // there, since the result is dereferenced at once.
  SceneObject& Part(std::string_view name) { return *Named("gallery").Find(name); }
  template <class T>
  T& Part(std::string_view name) {
    return *Part(name).Get<T>();
  }
};

// The alpha follows the clock up and down again: 0.5 at 0.5 s, 0.9 at 0.9 s, and at 1.3 s it has
// turned at 1 and fallen back to 0.7.
TEST_F(EffectsTest, PulsingSpritesShareOneClockThatTurnsBackEachSecond) {
  auto& pulse = Part<SpriteRenderer>("pulse");
  driver.Run(0.5);
  const float halfway = pulse.Alpha();
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(Part<SpriteRenderer>("steady").Alpha(), 0.5f);
  // One made later shows the same alpha in its first frame, and a hidden renderer keeps its own.
  auto& late = Part("pulse").Parent()->CreateChild("late")->Add<SpriteRenderer>()->Object();
  // Disabled before the effect is added, so that no pulse reaches it: its alpha is still 1 when
  // the shared clock stands at 0.9.
  late.Get<SpriteRenderer>()->SetEnabled(false);
  late.Add<FadeInOut>();
  driver.Run(0.4);
  EXPECT_FLOAT_EQ(late.Get<SpriteRenderer>()->Alpha(), 1);
  EXPECT_NEAR(pulse.Alpha(), 0.9f, 0.05f);
  driver.Run(0.4);
  EXPECT_NEAR(pulse.Alpha(), 0.7f, 0.05f);
}

// The rule gives 10 / 5 = 2 s for the speed of 5 used below. The gallery's own fade, half done
// after 1 s, has the same length.
TEST_F(EffectsTest, AFadeRunsTenOverItsSpeedAndARepeatedOneComesBack) {
  auto& image = Part<Image>("fading");
  driver.Run(1);
  EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f);
  driver.Run(1.2);
  // Exact, because the fade was over 0.2 s ago and must have stopped at 0 and not below.
  EXPECT_FLOAT_EQ(image.Alpha(), 0);
  auto& fade = Part<FadeOutImage>("fading");
  // Already whole, a fade in is over at its first step.
  image.SetAlpha(1);
  fade.FadeIn(&image, 5);
  driver.Run(0.5);
  EXPECT_FLOAT_EQ(image.Alpha(), 1);
  // The bounds are loose, but a fade that only went out would fail the second: the image starts at
  // 1, must be under 0.6 after 1 s and above 0.4 three seconds later.
  fade.RepeatFadeInOut(&image, 5);
  driver.Run(1);
  EXPECT_LT(image.Alpha(), 0.6f);
  driver.Run(3);
  EXPECT_GT(image.Alpha(), 0.4f);
}

TEST_F(EffectsTest, AParallaxCloudThatLeavesOneSideComesBackAtTheOther) {
  auto& clouds = Part<ParallaxContainer>("clouds");
  clouds.RefreshBounds();
  auto& layer = Part<ParallaxLayer>("clouds/near");
  // A copy taken after the refresh; all later positions are compared with it.
  const Rect bounds = layer.LayerRect();
  auto& cloud = Part("clouds/near/nearCloud");
  const float height = cloud.WorldPosition().y;
  // The shift is the distance to the lower edge and one unit more: a cloud at 30 with the edge at
  // -100 is moved by -131, just far enough to be out.
  layer.ParallaxMove(-(cloud.WorldPosition().x - bounds.min.x) - 1);
  EXPECT_FLOAT_EQ(cloud.WorldPosition().x, bounds.max.x);
  EXPECT_NEAR(cloud.WorldPosition().y, height, 1e-4f);
  // At the upper edge it is out already.
  layer.ParallaxMove(0);
  // Wrapping works both ways, and a cloud standing exactly on the upper edge counts as out, so a
  // move of 0 sends it to the lower one.
  EXPECT_FLOAT_EQ(cloud.WorldPosition().x, bounds.min.x);
  // With a speed set, running frames is enough to move the cloud, without a call to ParallaxMove.
  clouds.playerMoveSpeed = 4;
  driver.Run(0.5);
  EXPECT_NE(cloud.WorldPosition().x, bounds.min.x);
}

TEST_F(EffectsTest, SmallMotionsKeepTheirRules) {
  // The numbers fit y times -10, rounded down: 1.23 gives -12.3 and then -13, -1.23 gives 12.3 and
  // then 12. Cutting off the fraction instead would give -12 for the first.
  EXPECT_EQ(SortObjectByY::OrderFor(1.23f), -13);
  EXPECT_EQ(SortObjectByY::OrderFor(-1.23f), 12);
  driver.Run(0.1);
  // A static one is sorted once and then rests.
  EXPECT_FALSE(Part<SortObjectByY>("standing").IsEnabled());
  EXPECT_EQ(Part<SortingGroup>("standing").GetSortingLayer(), SortingLayer::Characters);

  auto& spark = Part<MoveToPosition>("spark");
  spark.positionToGoTo = Part("spark").WorldPosition() + Vector2{100, 0};
  driver.Run(1);
  EXPECT_TRUE(spark.IsActive()) << "a speed of 0 never arrives";
  // 100 units at 200 a second take 0.5 s, so the run of 1 s is long enough to arrive, and arriving
  // ends the motion.
  spark.moveSpeed = 200;
  driver.Run(1);
  EXPECT_FALSE(spark.IsActive());

  auto& tilted = Part("tilted");
  driver.Run(0.05);
  EXPECT_NE(tilted.Rotation(), 0);
  EXPECT_LE(std::abs(tilted.Rotation()), 2);
  // Disabling puts the rotation back to exactly 0 at once; no frame is run before the check.
  tilted.Get<TiltTransform>()->SetEnabled(false);
  EXPECT_EQ(tilted.Rotation(), 0);
}

TEST_F(EffectsTest, ABlinkingTextShowsHalfASecondAndHidesHalfASecondOnTheGamesClockAndShowsWhenStopped) {
  engine.Components().Add<TextBlink>("TextBlink");
  // The blinking component sits on a node of its own and finds the text through its id, so the
  // alpha to watch is the text's and not the node's.
  LoadUi(R"(<Text id="lockTimer" text="0:09"/><Node id="blink" component="TextBlink" label="#lockTimer"/>)");
  // The wave rises over the first half second and falls over the second; a half rounds to the even 0.
  EXPECT_FALSE(TextBlink::IsShownAt(0.2));
  // The wave stands at 0.5 at both 0.25 and 0.75, which hides the text; at 0.3 it stands at 0.6
  // and shows it. 1.2 repeats 0.2, where it stands at 0.4.
  EXPECT_FALSE(TextBlink::IsShownAt(0.25));
  EXPECT_TRUE(TextBlink::IsShownAt(0.3));
  EXPECT_TRUE(TextBlink::IsShownAt(0.7));
  EXPECT_FALSE(TextBlink::IsShownAt(0.75));
  EXPECT_FALSE(TextBlink::IsShownAt(1.2));
  EXPECT_TRUE(TextBlink::IsShownAt(1.5));

  auto& text = Named("lockTimer");
  int shownFrames = 0;
  int frames = 0;
  int changes = 0;
  // No alpha is negative, so -1 marks that no frame was seen yet and keeps the first one from
  // counting as a change.
  float last = -1;
  // Two seconds, looked at frame by frame so that no change slips between two looks.
  for (; frames < 2 / FrameLoop::DEFAULT_FRAME_SECONDS; ++frames) {
    driver.Run(FrameLoop::DEFAULT_FRAME_SECONDS);
    const float alpha = text.Alpha();
    ASSERT_TRUE(alpha == 0 || alpha == 1) << "the text shows or hides, it does not fade: " << alpha;
    if (last >= 0 && alpha != last) ++changes;
    last = alpha;
    shownFrames += alpha == 1 ? 1 : 0;
  }
  EXPECT_NEAR(shownFrames, frames / 2, 2);
  // Two periods of a second hold two changes each, wherever the clock stood at the start; one more
  // or less is allowed for the ends.
  EXPECT_NEAR(changes, 4, 1);
  // The blink follows the frame loop's time, not the time since the component was made.
  EXPECT_EQ(text.Alpha() == 1, TextBlink::IsShownAt(FrameLoop::Current().Time()));

  Named<TextBlink>("blink").SetEnabled(false);
  EXPECT_EQ(text.Alpha(), 1);
  driver.Run(0.4);
  EXPECT_EQ(text.Alpha(), 1);
}

TEST_F(EffectsTest, APanelBadgeShowsOneKindAtATime) {
  auto& badge = Part<PanelNotificationController>("notified");
  driver.Run(0.3);
  badge.SetNumberedNotification(12);
  EXPECT_TRUE(driver.Sees("\"12\""));
  EXPECT_FALSE(Part("notified/exclamation").IsActive());
  badge.SetNewNotification();
  EXPECT_TRUE(driver.Sees("\"NEW\""));
  EXPECT_FALSE(Part("notified/numbered").IsActive());
  badge.ShowGreenNotification();
  // The green badge shows itself through the numbered one's object, which is active again, but the
  // 12 from before must not come back with it.
  EXPECT_TRUE(Part("notified/numbered").IsActive());
  EXPECT_FALSE(driver.Sees("\"12\""));
  badge.DisableAll();
  EXPECT_FALSE(Part("notified/numbered").IsActive());
}

TEST_F(EffectsTest, APopupGrowsPastItsSizeShrinksUnderItAndSettles) {
  auto& panel = Part("popping");
  // Switching the panel off and on starts its pop from the beginning.
  panel.SetActive(false);
  panel.SetActive(true);
  float largest = 0;
  float smallestAfter = 2;
  for (int frame = 0; frame < 60; ++frame) {
    driver.Run(0.02);
    largest = std::max(largest, panel.Scale().x);
    // Counted only once the panel has grown past its size, or the small scales of the opening
    // itself would pass for the shrink.
    if (largest >= 1.01f) smallestAfter = std::min(smallestAfter, panel.Scale().x);
  }
  EXPECT_GE(largest, 1.01f);
  EXPECT_LE(smallestAfter, 0.98f);
  EXPECT_EQ(panel.Scale(), (Vector2{1, 1}));
}

TEST_F(EffectsTest, AHeldButtonTicksOnThePressAfterASecondAndThenFiveTimesASecond) {
  int ticks = 0;
  Part<HoldableButton>("held").onClickTick.Add([&ticks] { ++ticks; });
  // In 1.5 s the ticks come at about 0, 1, 1.2 and 1.4 s, which makes four.
  driver.Hold("held", 1.5);
  EXPECT_EQ(ticks, 4);
  // Let go, it ticks no more; switched off, a press does nothing.
  driver.Run(1);
  EXPECT_EQ(ticks, 4);
  Part<Button>("held").SetInteractable(false);
  driver.Hold("held", 1.5);
  EXPECT_EQ(ticks, 4);
}

TEST_F(EffectsTest, ANoteShowsForTwoSecondsFadesForOneAndIsGoneUntilShownAgain) {
  auto& note = Part("saved");
  driver.Run(1.9);
  EXPECT_FLOAT_EQ(note.Alpha(), 1);
  // 2.5 s in all: half of the one second fade is over. The next 0.6 s lead past its end at 3 s.
  driver.Run(0.6);
  EXPECT_NEAR(note.Alpha(), 0.5f, 0.1f);
  driver.Run(0.6);
  EXPECT_FALSE(note.IsActive());
  note.Get<FadeOutEffect>()->Show();
  EXPECT_TRUE(note.IsActive());
  EXPECT_FLOAT_EQ(note.Alpha(), 1);
  // Shown again halfway through, it starts over.
  driver.Run(2.5);
  note.Get<FadeOutEffect>()->Show();
  EXPECT_FLOAT_EQ(note.Alpha(), 1);
  // Had the time gone on from the first showing, the note would be gone by now; it is whole only
  // if the second call restarted the two seconds.
  driver.Run(1.9);
  EXPECT_FLOAT_EQ(note.Alpha(), 1);
}

TEST_F(EffectsTest, FarSceneryFollowsTheScrolledRoadAtItsOwnRateWithinItsLimits) {
  auto& hills = Part("farHills");
  auto& road = Part<ScrollView>("road");
  driver.Run(0.1);
  const Vector2 start = hills.AnchoredPosition();
  road.Content().SetAnchoredPosition({-400, 0});
  driver.Run(0.1);
  // The hills move a quarter as far as the road: -400 * 0.25 = -100 from where they began.
  EXPECT_THAT(hills.AnchoredPosition(), IsNear(start.x - 100, start.y));
  road.Content().SetAnchoredPosition({-900, 0});
  driver.Run(0.1);
  // A quarter of -900 would be -225, but the limit holds them at -140. The limit is a position,
  // not a distance from the start.
  EXPECT_THAT(hills.AnchoredPosition(), IsNear(-140, start.y));
}

TEST_F(EffectsTest, ABackButtonTakesThePlayerToItsKingdomScreenOnce) {
  LogCapture log;
  const auto loads = MakeRef<KingdomLoads>();
  // The gallery is built by now, so the button has to look the manager up when it is pressed to
  // reach this one.
  driver.GetContainer().BindInstance(loads).As<IGameSceneManager>();
  driver.Tap("backToModes");
  driver.Tap("backToModes");
  ASSERT_EQ(loads->loads.size(), 1u);
  EXPECT_EQ(loads->loads[0].first, KingdomScreenToShow::PlayModes);
  EXPECT_EQ(loads->loads[0].second, LoadingCanvasMode::ShowAndHideAuto);
  // The first tap switches the button off, which is why the second adds no load.
  EXPECT_FALSE(Part<Button>("backToModes").IsInteractable());
  EXPECT_THAT(log.breadcrumbs, testing::Contains("Pressed back button: backToModes, active scene: Test"));
}

}  // namespace
}  // namespace velmora
