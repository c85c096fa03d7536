/*
 * Flies a reward item to a bag and checks where the item ends, how far the bag swells and what
 * happens without a target. The fixture builds both under the active scene's root. A test changes
 * the animation's settings first, then calls Init with the target and FlyTo, and runs frames to
 * let the flight happen.
 */
#include "dialog_fixture.h"
#include "screens/ui/motion/fly_to_target_animation.h"

namespace velmora {
namespace {

// Added to the flight's own duration before the landing is checked; a longer pop-up in the
// template would make those checks come too early.
constexpr double SQUASH_SECONDS = 0.3;

// Both answers name the same object, so the place flown to and the thing that swells are one.
struct Bag : IFlyTarget {
  Weak<SceneObject> TargetObject() const override { return rect; }
  Weak<SceneObject> RectTransform() const override { return rect; }
  Weak<SceneObject> rect;
};

class FlyToTargetTest : public AlertDialogTest {
 protected:
  FlyToTargetTest() {
    auto& root = engine.Scenes().ActiveScene()->Root();
    bag.rect = root.CreateChild("bag");
    bag.rect->SetLocalPosition({300, -500});
    const auto flight = engine.Scenes().ActiveScene()->Instantiate("ui/motion/reward_flight", &root);
    animation = flight->Get<FlyToTargetAnimation>();
    item = animation->animatedObject;
    marker = animation->targetRect;
  }

  // The largest scale that the target reaches over that time.
  float PeakScale(double seconds) {
    // Looks at y after each frame of 1/60 s. Measuring uses up the time, so a second call goes on
    // where the first ended.
    float peak = 0;
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
      driver.Run(1.0 / 60);
      peak = std::max(peak, bag.rect->Scale().y);
    }
    return peak;
  }

  Bag bag;
  Weak<SceneObject> item, marker;
  Weak<FlyToTargetAnimation> animation;
};

TEST_F(FlyToTargetTest, TheItemLandsSmallerAndTurnedOnTheTargetWhichSwellsAndSettles) {
  animation->Init(&bag);
  const auto flight = animation->FlyTo();
  // The item pops up first.
  driver.Run(SQUASH_SECONDS + animation->animationDuration + 0.05);
  EXPECT_FALSE(item->IsActiveSelf()) << "gone once it has landed";
  EXPECT_FLOAT_EQ(item->Scale().x, 0.5f);
  EXPECT_FLOAT_EQ(item->Rotation(), 30);
  EXPECT_NEAR(item->WorldPosition().x, bag.rect->WorldPosition().x, 0.01);
  EXPECT_NEAR(item->WorldPosition().y, bag.rect->WorldPosition().y, 0.01);
  EXPECT_FLOAT_EQ(PeakScale(0.7), 1.3f);
  EXPECT_FLOAT_EQ(bag.rect->Scale().x, 1) << "and back";
  EXPECT_TRUE(flight.IsDone());
}

TEST_F(FlyToTargetTest, WithNothingToMoveTheItemGoesAtOnceAndTheTargetStillSwellsUniformly) {
  animation->fly = animation->scale = animation->rotate = animation->squash = false;
  // One that overshoots is held to the end values.
  animation->targetImpactCurveGrow = AnimationCurve::Linear(0, 0, 1, 2);
  bag.rect->SetScale({2, 1});
  animation->Init(&bag);
  const auto flight = animation->FlyTo();
  // With every motion off there is nothing to wait for, so a few frames are enough for the item to
  // go.
  driver.Run(0.05);
  EXPECT_FALSE(item->IsActiveSelf());
  // The x of 2 times 1.3 is 2.6. PeakScale reads y, which began at 1, so y must have taken its
  // size from x. The curve runs up to 2, yet the growth stops at its end value.
  EXPECT_FLOAT_EQ(PeakScale(0.7), 2.6f) << "uniformly from 2, and no further";
}

TEST_F(FlyToTargetTest, NoTargetIsReportedAndTheFlightEndsAtOnce) {
  animation->Init(nullptr);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Fly target cannot be NULL!"));
  EXPECT_TRUE(animation->FlyTo().IsDone());
  // Without a target the item is left as it was, not hidden as after a landing.
  EXPECT_TRUE(item->IsActiveSelf());
}

}  // namespace
}  // namespace velmora
