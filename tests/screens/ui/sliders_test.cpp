/*
 * Checks the animated bars, the thumbnail row and the timer bar by loading their templates into a
 * scene and reading the controls after a set run of time. For the generic bar, the model takes the
 * goal state at once while the view counts towards it, so the tests compare both. The thumbnail
 * tests build on the alert dialog fixture, which gives them a player. Times passed to driver.Run
 * add up within a test, so changing one moves the checks after it.
 */
#include "dialog_fixture.h"
#include "engine/controls/slider.h"
#include "game/rewards/records/player_reward.h"
#include "screens/ui/buttons/thumbnail.h"
#include "screens/ui/sliders/animated_slider.h"
#include "screens/ui/sliders/generic_animated_slider.h"
#include "screens/ui/timers/slider_timer.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {
namespace {

using State = GenericAnimatedSliderViewModel::State;

class SlidersTest : public EngineTest {
 protected:
  SlidersTest() { InstallCommonWidgets(driver.GetContainer()); }

  // The first state goes into the model before the view is bound to it, so the bar opens on that
  // state and a test can read it without running a frame.
  GenericAnimatedSliderView& LoadBar(State first) {
    LoadUi(R"(<Include id="bar" template="ui/sliders/generic_animated_slider"/>)");
    model.SetCurrentState(std::move(first));
    auto& view = Named<GenericAnimatedSliderView>("bar");
    view.Init(model);
    return view;
  }
  std::string BarText() { return Named<Text>("bar/sliderText").GetText(); }
  float Bar(std::string_view name) { return Named<Slider>(name).Value(); }

  GenericAnimatedSliderViewModel model;
};

TEST_F(SlidersTest, TheTextCountsTheComingAmountWhileTheFrontBarShowsTheValueAlone) {
  // After the leading 0 come the maximum, the value and the amount still to come: 20 + 10 gives
  // the 30 of the text and of the coming bar, while the main bar stays at 20.
  LoadBar({0, 100, 20, 10});
  EXPECT_EQ(BarText(), "30/100");
  EXPECT_FLOAT_EQ(Bar("bar/mainBar"), 20);
  EXPECT_FLOAT_EQ(Bar("bar/comingBar"), 30);
  // 5 of 2147483647 would be an almost empty bar, so the largest int32 counts as having no
  // maximum; the text still prints it.
  model.SetState({0, std::numeric_limits<int32_t>::max(), 5, 0});
  EXPECT_FLOAT_EQ(Named<Slider>("bar/mainBar").NormalizedValue(), 1) << "a bar without an end shows full";
  EXPECT_EQ(BarText(), "5/2147483647");
}

TEST_F(SlidersTest, AChangeCountsForASecondAndEndsExactlyThenTakesTheEndsLook) {
  auto& view = LoadBar({0, 100, 80, 10});
  // Each count takes a second and the first link's 0.5 holds its end: 80 to 100 runs until 1.0 s
  // and rests until 1.5 s, then 0 to 30 runs until 2.5 s. The checks fall at 0.5, 1.1, 1.7 and 2.9
  // s.
  std::vector<GenericAnimatedSliderViewModel::StateChange> chain{
      {{0, 100, 80, 10}, {0, 100, 100, 10}, 0.5f},
      {{0, 200, 0, 10}, {0, 200, 30, 0, Color{1, 0, 0, 1}, Color{1, 0, 0, 0.5f}, "{0} of {1}"}, 0}};
  model.AnimateStateChanges(chain);
  // The model is at the end of the chain before any frame runs; only the view lags behind.
  EXPECT_EQ(model.CurrentState().value, 30);
  driver.Run(0.5);
  EXPECT_GT(view.CurrValue(), 80);
  EXPECT_LT(view.CurrValue(), 100);
  // The amount to come stays as it is while only the value counts.
  EXPECT_EQ(view.CurrAdditionalValue(), 10);
  driver.Run(0.6);
  EXPECT_EQ(view.CurrValue(), 100);
  EXPECT_EQ(BarText(), "110/100");
  driver.Run(0.6);
  EXPECT_LT(view.CurrValue(), 30);
  driver.Run(1.2);
  EXPECT_TRUE(view.WaitForAnimationsToFinish());
  EXPECT_EQ(BarText(), "30 of 200");
  EXPECT_EQ(Named<Image>("bar/mainBar/fill").GetColor(), (Color{1, 0, 0, 1}));

  // Falling, it stops on the value itself.
  model.AnimateState({0, 200, 7, 0});
  driver.Run(0.5);
  EXPECT_GT(view.CurrValue(), 7);
  driver.Run(0.7);
  EXPECT_EQ(view.CurrValue(), 7);
}

TEST_F(SlidersTest, AnAnimatedSliderTakesHalfASecondAndRestsWhileHidden) {
  LoadUi(R"(<ProgressBar id="bar" component="AnimatedSlider" value="0"/>)");
  auto& animated = Named<AnimatedSlider>("bar");
  auto& slider = Named<Slider>("bar");
  animated.SetValueAnimated(1);
  driver.Run(0.25);
  EXPECT_NEAR(slider.Value(), 0.5f, 0.1f);
  driver.Run(0.3);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  Named("bar").SetActive(false);
  animated.SetValue(0.2f);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
}

class ThumbnailsTest : public AlertDialogTest {};

TEST_F(ThumbnailsTest, ARowKeepsItsTilesAndALockedTileIsDark) {
  // The file name and the name given to Load below must match: "TilesTest" is looked up as
  // tiles_test.xml.
  engine.GetAssets().Provide("scenes/tiles_test.xml", R"(<Scene><Canvas>
      <Include id="tiles" template="ui/buttons/thumbnail_array"/>
      <Include id="timer" template="ui/timers/slider_timer" y="-300"/></Canvas></Scene>)");
  auto& root = engine.Scenes().Load("TilesTest")->Root();
  auto& row = *root.Find("tiles")->Get<ThumbnailArray>();
  const auto gold = MakeRef<PlayerReward>(RewardType::gold, 50);
  row.Init({{gold, "Day 1", true, false}, {gold, "Day 2", false, false}, {gold, "Day 3", false, true}});
  ASSERT_EQ(row.Thumbnails().size(), 3u);
  driver.Run(0.5);
  if (const char* file = std::getenv("VELMORA_SHOT")) driver.Shot(file);
  const auto& locked = row.Thumbnails().at(2)->Object();
  EXPECT_EQ(locked.Find("thumbnailIcon")->Get<Image>()->GetColor(), (Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(locked.Find("thumbnailText")->Get<Text>()->Alpha(), 0.5f);
  EXPECT_TRUE(row.Thumbnails().at(0)->Object().Find("thumbnailDone")->IsActive());
  EXPECT_TRUE(row.Thumbnails().at(0)->Object().Find("thumbnailIcon")->Get<Image>()->GetSprite());
  driver.Tap("\"Day 2\"");
  EXPECT_TRUE(driver.Sees("\"Gold\""));

  row.Init({{gold, "Week 1", false, false}, {gold, "Week 2", false, false}});
  // A shorter row hides its spare tile instead of dropping it, so the size of the list is not the
  // number of tiles on show.
  EXPECT_EQ(row.Thumbnails().size(), 2u + 1);
  EXPECT_FALSE(row.Thumbnails().at(2)->IsActive());
  row.Init({});
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Invalid thumbnails collection"));
  row.Thumbnails().at(0)->Init({nullptr, "Nothing", false, false});
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("reward that doesn't exist"));
  EXPECT_TRUE(driver.Sees("\"Week 1\""));

  auto& timer = *root.Find("timer")->Get<SliderTimer>();
  timer.SetRefreshFunction([] { return int64_t{90}; });
  timer.SetSliderValue(0.25f);
  // It waits for the game's next second.
  EXPECT_FALSE(driver.Sees("\"1M 30S\""));
  root.Find("timer/timerText")->Get<TextTimerVisuals>()->SecondPassed();
  EXPECT_TRUE(driver.Sees("\"1M 30S\""));
  EXPECT_FLOAT_EQ(root.Find("timer/timerBar")->Get<Slider>()->Value(), 0.25f);
}

TEST_F(ThumbnailsTest, AHerosBarsStartFromItsExperienceAndItsOrbs) {
  EXPECT_EQ(GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterXp(nullptr).maxValue, 0);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("slider state for a null character"));
  const auto hero = MakeRef<Character>(279, 3);
  const auto xp = GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterXp(hero.Get());
  EXPECT_EQ(xp.maxValue, hero->ExperienceForNextLevel());
  EXPECT_EQ(xp.textFormat, "{0}/{1}");
  EXPECT_TRUE(xp.hasColor);
  // This hero has no further orb goal: a maximum of 0 goes with a format that prints the count
  // alone, without a slash.
  const auto top = MakeRef<Character>(279, 1, Weak<IPlayer>(), 6);
  const auto orbs = GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterOrbs(top.Get(), *player);
  EXPECT_EQ(orbs.maxValue, 0);
  EXPECT_EQ(orbs.textFormat, "{0}");
  EXPECT_GT(GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterOrbs(hero.Get(), *player).maxValue, 0);
}

}  // namespace
}  // namespace velmora
