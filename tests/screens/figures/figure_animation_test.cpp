/*
 * Plays the figures' animations on a frame loop that the tests drive by hand, and checks the
 * states, events and pieces that result. Hero builds one figure with the components of a fighting
 * hero, while the tests over the whole catalog instantiate the bare models. Nothing moves between
 * the calls to the loop, so triggers set one after the other fall into the same frame.
 */
#include "core/async/frame_loop.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/install_figures.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class FigureAnimationTest : public EngineTest {
 protected:
  // The members below are initialized before this body, so the scene is loaded first and the
  // figures are installed into the container afterwards, still before a test makes one.
  FigureAnimationTest() { InstallFigures(driver.GetContainer()); }

  // The scene holds the object and the caller gets a weak reference, which turns empty once the
  // hero is destroyed.
  Weak<HeroAnimations> Hero(const std::string& figure) {
    SceneObject& object = InstantiateFigure(figure, stage)->Object();
    object.Add<LookAtDirections>();
    return object.Add<HeroAnimations>();
  }

  const FigureCatalog& Catalog() const { return driver.GetContainer().Resolve<FigureCatalog>(); }

  SceneObject& stage = LoadScene("<Camera/>");
  FrameLoop& loop = FrameLoop::Current();
};

TEST_F(FigureAnimationTest, EveryStateOfEveryFigureFiresItsEventAndReturnsToIdle) {
  std::vector<Weak<Animator>> animators;
  size_t keyFrames = 0;
  const Tracked listener;
  for (const auto& [key, recipe] : Catalog().All()) {
    const auto model = InstantiateFigure(key, stage);
    model->onAttackKeyFrame.Add(&listener, [&] { ++keyFrames; });
    animators.push_back(model->Get<Animator>());
  }
  const std::set<std::string> otherAbilities{"Bless", "Summon", "Defend"};
  // The waits are divided by the speed, so each state gets the same animation time: 2 seconds at
  // speed 1, and 0.25 at speed 8. The fast pass takes larger steps through the animation, which
  // must not jump over a key frame.
  for (const float speed : {1.0f, 8.0f}) {
    loop.SetTimeScale(speed);
    for (const auto& state : animators.front()->Controller()->states) {
      SCOPED_TRACE(state.name);
      keyFrames = 0;
      for (const auto& animator : animators) animator->Play(state.name);
      // A figure in a "Dead" state stays down by itself and needs the trigger to get back to idle.
      if (state.tag == "Dead") {
        loop.RunFor(1 / speed);
        for (const auto& animator : animators) animator->SetTrigger("RiseFromLayingDown");
      }
      const auto isIdle = [](const auto& animator) { return animator->StateTag() == "Idle"; };
      EXPECT_TRUE(loop.RunUntil([&] { return std::ranges::all_of(animators, isIdle); }, 2 / speed));
      // One event per figure for attacks and the three named abilities, none for other states. The
      // sum would also be off if a figure fired twice.
      EXPECT_EQ(keyFrames,
                state.name.starts_with("Attack") || otherAbilities.contains(state.name) ? animators.size() : 0);
    }
  }
}

TEST_F(FigureAnimationTest, AReactionInTheSameFrameDoesNotSwallowAnAttack) {
  const auto hero = Hero("Rowan");
  // No frame runs between the hit and the ability, so the animator meets both requests at once and
  // must still reach the attack's key frame.
  hero->HeroHitAnimation();
  hero->Get<Animator>()->SetTrigger("startAbility");
  loop.Await(hero->WaitForIdleAnimation());
  EXPECT_TRUE(hero->attackKeyFrameWasSet);
}

TEST_F(FigureAnimationTest, WalksAPathFacingItsWayAndDodgesBackToItsPlace) {
  const auto hero = Hero("Rowan");
  // The last leg goes from x = 2 to x = -1, to the left, hence the negative x scale once the walk
  // is over.
  const auto walk = hero->StartApproachToTarget(std::vector<Vector2>{{2, 1}, {-1, 3}});
  loop.RunFrames(2);
  EXPECT_FALSE(hero->idle);
  EXPECT_EQ(hero->Get<Animator>()->StateName(), "Walk");
  loop.Await(walk);
  EXPECT_LT(hero->Object().Scale().x, 0);
  loop.Await(hero->HeroDodgeAnimation());
  EXPECT_THAT(hero->Object().WorldPosition(), IsNear(-1, 3));
  EXPECT_TRUE(hero->idle);
}

TEST_F(FigureAnimationTest, TheDeadStayDownAndAreThenDestroyed) {
  const auto hero = Hero("Rowan");
  hero->HeroDiedAnimation();
  hero->HeroHitAnimation();
  // The hit after the death must not raise the hero: after 1.1 seconds it still lies in "Fall",
  // and after 2.4 in all it is gone.
  loop.RunFor(1.1);
  EXPECT_EQ(hero->Get<Animator>()->StateName(), "Fall");
  loop.RunFor(1.3);
  EXPECT_FALSE(hero);
}

TEST_F(FigureAnimationTest, AGhostFloatsOnItsTailWithoutTheLegsItStillHas) {
  const auto hero = Hero("Rowan");
  const auto& model = *hero->Get<AvatarAnimationParams>();
  ASSERT_EQ(model.Legs().size(), 2u);
  model.Legs()[0]->Destroy();
  // The frame lets the destruction take effect, so HeroDead meets one missing leg and must hide
  // and show the other.
  FrameLoop::Current().RunFrames(1);
  hero->HeroDead(true);
  EXPECT_FALSE(model.Legs()[1]->IsActiveSelf());
  EXPECT_FALSE(model.ShouldShowGhostTrail(true));
  hero->HeroDead(false);
  EXPECT_TRUE(model.Legs()[1]->IsActiveSelf());
}

TEST_F(FigureAnimationTest, ASkinChangesThePiecesAndKeepsTheMiningGear) {
  const auto hero = Hero("Rowan");
  const auto hat = hero->Object().Find("Hat");
  const uint64_t plain = hat->GetInChildren<SpriteRenderer>()->GetSprite()->Identity();
  // The gear goes on before the skin changes. RefreshSkin swaps the hat's sprite, yet the hat must
  // stay hidden under the helmet.
  hero->MiningAnimation(true, true);
  hero->AnimationParams()->RefreshSkin(1);
  EXPECT_NE(hat->GetInChildren<SpriteRenderer>()->GetSprite()->Identity(), plain);
  EXPECT_FALSE(hat->IsActive());
  EXPECT_TRUE(hero->AnimationParams()->MiningHelmet()->IsActive());
}

TEST_F(FigureAnimationTest, EveryShooterHasItsProjectile) {
  for (const auto& [key, recipe] : Catalog().All()) {
    const auto model = InstantiateFigure(key, stage);
    // Figures without a projectile are passed over; those that claim one must deliver a sprite.
    if (model->HasProjectile(false))
      EXPECT_TRUE(model->InstantiateProjectile(false)->GetInChildren<SpriteRenderer>()->GetSprite()) << key;
  }
}

}  // namespace
}  // namespace velmora
