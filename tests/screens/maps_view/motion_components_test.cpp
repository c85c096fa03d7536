/*
 * Plays the motion components on small scenes written as inline markup and checks the positions,
 * scales and rotations they leave on their objects. The fixture registers the components by name,
 * which has to happen before LoadScene reads markup that refers to them. The tests then advance
 * time through the driver and read the objects back, either through Sample at tenths of a second
 * or frame by frame where a peak or a short rest would slip between samples.
 */
#include "screens/ui/motion/motion_components.h"

#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::FloatNear;

class MotionTest : public EngineTest {
 protected:
  MotionTest() {
    RegisterMotionComponents(engine.Components());
    engine.Components().Add<FlyToAnimation>("FlyToAnimation");
  }

  // Samples a property of the object every tenth of a second for that long.
  template <class Read>
  std::vector<float> Sample(double seconds, Read read) {
    // The first value is read after the first step, so index i stands for (i + 1) / 10 seconds and
    // the starting state is not among the samples.
    std::vector<float> values;
    // The small slack absorbs rounding: ten additions of 0.1 come to just under 1, which would
    // otherwise let an eleventh sample into a one second run.
    for (double time = 0; time < seconds - 1e-6; time += 0.1) {
      driver.Run(0.1);
      values.push_back(read());
    }
    return values;
  }
};

TEST_F(MotionTest, ABounceSlidesItsRangeInASecondAndBackAroundWhatItSticksTo) {
  SceneObject& root = LoadScene(R"(
    <Node id="marker" component="Bounce" bounceRange="0.2" bounceSpeed="1" pos="1 2"/>
    <Node id="sideways" component="Bounce" bounceRange="0.5" bounceSpeed="2" bounceDirection="Horizontal"/>
    <Node id="ship" pos="5 5"/>)");
  auto& marker = *root.Find("marker");
  // With a start at y 2 and a range of 0.2 the marker moves between 2 and 2.2, and 25 samples
  // cover the way up, the way down and part of the next rise.
  const auto heights = Sample(2.5, [&] { return marker.LocalPosition().y; });
  EXPECT_FLOAT_EQ(*std::ranges::max_element(heights), 2.2f);
  EXPECT_THAT(*std::ranges::min_element(heights), FloatNear(2.0f, 0.01f));
  // Up in about a second, and down again in the next.
  const auto top = std::ranges::max_element(heights) - heights.begin();
  // Index 8 is read at 0.9 seconds and index 12 at 1.3, which leaves room for the coarse sampling
  // around one second.
  EXPECT_GE(top, 8);
  EXPECT_LE(top, 12);
  EXPECT_FLOAT_EQ(marker.LocalPosition().x, 1);
  for (const float x : Sample(2, [&] { return root.Find("sideways")->LocalPosition().x; })) {
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 0.5f);
  }

  // Switched off, it is back where it started; following the ship, it bounces over the ship.
  marker.SetActive(false);
  EXPECT_THAT(marker.LocalPosition(), IsNear(1, 2));
  marker.Get<Bounce>()->SetSticky(root.Find("ship"));
  marker.SetActive(true);
  // The ship moves only after the marker is switched on again, so x ends near 7 only if the bounce
  // follows the ship's current place and not the 5 it had before.
  root.Find("ship")->SetLocalPosition({7, 5});
  for (const float y : Sample(1.5, [&] { return marker.WorldPosition().y; })) {
    EXPECT_GE(y, 5 - 0.01f);
    EXPECT_LE(y, 5.2f + 0.01f);
  }
  EXPECT_THAT(marker.WorldPosition().x, FloatNear(7, 0.01f));
}

TEST_F(MotionTest, AFiniteCycleGrowsShrinksAndRestsAtTheMiddleWhileAnEndlessOneNeverPausesWithoutADelay) {
  SceneObject& root = LoadScene(R"(
    <Node id="once" component="ShrinkAndGrow" isInfinite="false" numberOfCycles="1" speed="2"/>
    <Node id="endless" component="ShrinkAndGrow" delayBetweenCycles="0" speed="2"/>)");
  const auto once = Sample(3, [&] { return root.Find("once")->Scale().x; });
  EXPECT_THAT(*std::ranges::max_element(once), FloatNear(1.1f, 0.01f));
  EXPECT_THAT(*std::ranges::min_element(once), FloatNear(0.9f, 0.01f));
  EXPECT_TRUE(root.Find("once")->Get<ShrinkAndGrow>()->IsFinished());
  EXPECT_THAT(once.back(), FloatNear(1.0f, 0.03f));
  // Samples 29 and 25 are 0.4 seconds apart, so exact equality shows that the scale has come to
  // rest and isn't just passing near 1.
  EXPECT_EQ(once[once.size() - 1], once[once.size() - 5]);

  // Without a pause it is never still for two samples running.
  const auto endless = Sample(3, [&] { return root.Find("endless")->Scale().x; });
  for (size_t i = 1; i < endless.size(); ++i) EXPECT_NE(endless[i], endless[i - 1]) << i;
  EXPECT_GE(root.Find("endless")->Get<ShrinkAndGrow>()->CompletedCycles(), 2);
}

TEST_F(MotionTest, ARotationOfTwoTurnsStopsAfterThemAndTurnsTheWayItIsTold) {
  SceneObject& root = LoadScene(R"(
    <Node id="twice" component="Rotate" rotationSpeed="1" rotationsCount="2" infiniteRotation="false"
          delayBetweenRotations="0" rotationDirection="CounterClockwise"/>
    <Node id="clock" component="Rotate" rotationSpeed="0.5" delayBetweenRotations="0"/>)");
  driver.Run(0.25);
  // The sign tells the direction: counterclockwise is positive, and the node that names no
  // direction turns clockwise by default.
  EXPECT_GT(root.Find("twice")->Rotation(), 0);
  EXPECT_LT(root.Find("clock")->Rotation(), 0);
  driver.Run(2);
  auto& twice = *root.Find("twice");
  EXPECT_EQ(twice.Get<Rotate>()->CompletedRotations(), 2);
  // By now 2.25 seconds have passed, enough for both turns; the same angle a second later shows
  // that no third turn begins.
  const float rest = twice.Rotation();
  driver.Run(1);
  EXPECT_EQ(twice.Rotation(), rest);
}

TEST_F(MotionTest, AWiggleRocksBothWaysAndRestsUprightAfterEachPairOfSwings) {
  SceneObject& root = LoadScene(R"(<Node id="chest" component="Wiggle"/>)");
  auto& chest = *root.Find("chest");
  float low = 0;
  float high = 0;
  bool rested = false;
  bool wasDelaying = false;
  // 200 frames are about 3.3 seconds, and single frames come close enough to the peaks for a
  // tolerance of half a degree.
  for (int frame = 0; frame < 200; ++frame) {
    driver.Run(1.0 / 60);
    low = std::min(low, chest.Rotation());
    high = std::max(high, chest.Rotation());
    const bool isDelaying = chest.Get<Wiggle>()->IsDelaying();
    // The frame that crosses upright starts the rest.
    if (isDelaying && wasDelaying) {
      rested = true;
      EXPECT_EQ(chest.Rotation(), 0);
    }
    wasDelaying = isDelaying;
  }
  EXPECT_THAT(low, FloatNear(-30, 0.5f));
  EXPECT_THAT(high, FloatNear(30, 0.5f));
  // Without this the upright check inside the loop could pass by never having run.
  EXPECT_TRUE(rested);
  chest.SetActive(false);
  EXPECT_EQ(chest.Rotation(), 0);
}

TEST_F(MotionTest, AFlightEndsAtItsTargetThenStaysRestartsOrGoes) {
  SceneObject& root = LoadScene(R"(
    <Node id="bag" pos="400 300"/>
    <Node id="home" pos="0 0"/>
    <Node id="stays" component="FlyToAnimation" ExitTarget="#bag" playOnce="true"/>
    <Node id="near" component="FlyToAnimation" ExitTarget="#bag" playOnce="true" pos="390 300"/>
    <Node id="again" component="FlyToAnimation" ExitTarget="#bag" startPositionObject="#home" restartOnEnd="true"
          delayAtEnd="0.5"/>
    <Node id="goes" component="FlyToAnimation" ExitTarget="#bag" delayAtEnd="0.2"/>)");
  // The weak handle turns empty once the object is destroyed, which is how the end of this flight
  // is seen below.
  const Weak<SceneObject> goes = root.Find("goes");
  driver.Run(1.5);
  EXPECT_LE(Distance(root.Find("stays")->WorldPosition(), {400, 300}), FlyToAnimation::ARRIVAL_DISTANCE);
  // Already there, it never moves.
  EXPECT_THAT(root.Find("near")->WorldPosition(), IsNear(390, 300));
  EXPECT_FALSE(goes);
  // Back at the start for the next flight.
  bool restarted = false;
  // The bag is 500 from home (400 across, 300 up), so coming within 50 of home can only mean a new
  // start. Watching each frame for up to two more seconds catches that moment before the next
  // flight carries the object off.
  for (int frame = 0; frame < 120 && !restarted; ++frame) {
    driver.Run(1.0 / 60);
    restarted = Distance(root.Find("again")->WorldPosition(), {0, 0}) < 50;
  }
  EXPECT_TRUE(restarted);
}

}  // namespace
}  // namespace velmora
