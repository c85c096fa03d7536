#include "screens/ui/effects/fades.h"
#include "screens/ui/effects/motion_effects.h"
#include "screens/ui/effects/parallax.h"
#include "screens/ui/effects/widget_effects.h"
#include "screens/ui/install_common_widgets.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    InstallCommonWidgets(driver.GetContainer());
    LoadUi(R"(<Include id="gallery" template="gallery/effects"/>)");
  }

  SceneObject& Part(std::string_view name) { return *Named("gallery").Find(name); }
  template <class T>
  T& Part(std::string_view name) {
    return *Part(name).Get<T>();
  }
};

TEST_F(EffectsTest, PulsingSpritesShareOneClockThatTurnsBackEachSecond) {
  auto& pulse = Part<SpriteRenderer>("pulse");
  driver.Run(0.5);
  const float halfway = pulse.Alpha();
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(Part<SpriteRenderer>("steady").Alpha(), 0.5f);
  // One made later shows the same alpha in its first frame, and a hidden renderer keeps its own.
  auto& late = Part("pulse").Parent()->CreateChild("late")->Add<SpriteRenderer>()->Object();
  late.Get<SpriteRenderer>()->SetEnabled(false);
  late.Add<FadeInOut>();
  driver.Run(0.4);
  EXPECT_FLOAT_EQ(late.Get<SpriteRenderer>()->Alpha(), 1);
  EXPECT_NEAR(pulse.Alpha(), 0.9f, 0.05f);
  driver.Run(0.4);
  EXPECT_NEAR(pulse.Alpha(), 0.7f, 0.05f);
}

TEST_F(EffectsTest, AFadeRunsTenOverItsSpeedAndARepeatedOneComesBack) {
  auto& image = Part<Image>("fading");
  driver.Run(1);
  EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f);
  driver.Run(1.2);
  EXPECT_FLOAT_EQ(image.Alpha(), 0);
  auto& fade = Part<FadeOutImage>("fading");
  // Already whole, a fade in is over at its first step.
  image.SetAlpha(1);
  fade.FadeIn(&image, 5);
  driver.Run(0.5);
  EXPECT_FLOAT_EQ(image.Alpha(), 1);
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
  const Rect bounds = layer.LayerRect();
  auto& cloud = Part("clouds/near/nearCloud");
  const float height = cloud.WorldPosition().y;
  layer.ParallaxMove(-(cloud.WorldPosition().x - bounds.min.x) - 1);
  EXPECT_FLOAT_EQ(cloud.WorldPosition().x, bounds.max.x);
  EXPECT_FLOAT_EQ(cloud.WorldPosition().y, height);
  // At the upper edge it is out already.
  layer.ParallaxMove(0);
  EXPECT_FLOAT_EQ(cloud.WorldPosition().x, bounds.min.x);
  clouds.playerMoveSpeed = 4;
  driver.Run(0.5);
  EXPECT_NE(cloud.WorldPosition().x, bounds.min.x);
}

TEST_F(EffectsTest, SmallMotionsKeepTheirRules) {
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
  spark.moveSpeed = 200;
  driver.Run(1);
  EXPECT_FALSE(spark.IsActive());

  auto& tilted = Part("tilted");
  driver.Run(0.05);
  EXPECT_NE(tilted.Rotation(), 0);
  EXPECT_LE(std::abs(tilted.Rotation()), 2);
  tilted.Get<TiltTransform>()->SetEnabled(false);
  EXPECT_EQ(tilted.Rotation(), 0);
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
  EXPECT_TRUE(Part("notified/numbered").IsActive());
  EXPECT_FALSE(driver.Sees("\"12\""));
  badge.DisableAll();
  EXPECT_FALSE(Part("notified/numbered").IsActive());
}

TEST_F(EffectsTest, APopupGrowsPastItsSizeShrinksUnderItAndSettles) {
  auto& panel = Part("popping");
  panel.SetActive(false);
  panel.SetActive(true);
  float largest = 0;
  float smallestAfter = 2;
  for (int frame = 0; frame < 60; ++frame) {
    driver.Run(0.02);
    largest = std::max(largest, panel.Scale().x);
    if (largest >= 1.01f) smallestAfter = std::min(smallestAfter, panel.Scale().x);
  }
  EXPECT_GE(largest, 1.01f);
  EXPECT_LE(smallestAfter, 0.98f);
  EXPECT_EQ(panel.Scale(), (Vector2{1, 1}));
}

}  // namespace
}  // namespace velmora
