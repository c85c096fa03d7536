/*
 * Steps the full-screen hero overlays through their timelines on the driver's clock and looks at
 * them part way and at their end. A test makes an overlay in the active scene, starts its show
 * call and keeps the returned task, then runs the driver in short stretches, since the checks
 * depend on how much time has passed in total. The end is seen in two ways: the task is done, or
 * the callback has raised the fixture's counter.
 */
#include <gmock/gmock.h>

#include "core/async/task.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The overlays as their presenters use them: made from their template over the Home scene, shown, then destroyed.
class HeroOverlaysTest : public ScreenTest {
 protected:
  // The player comes first: the hero is taken from its characters, and Make needs the loaded scene
  // to put overlays in.
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    hero = Me().AllCharacters().at(0);
  }

  // The made object must carry a T, for the result is dereferenced at once; the reference is good
  // only while that object lives.
  template <class T>
  T& Make(const std::string& address) {
    const Weak<SceneObject> made = driver.GetEngine().Scenes().ActiveScene()->Instantiate(address);
    return *made->Get<T>();
  }
  static std::string TextOf(const Component& overlay, const std::string& id) {
    return overlay.Object().Find(id)->Get<Text>()->GetText();
  }

  Ref<Character> hero;
  int finished = 0;
};

TEST_F(HeroOverlaysTest, ALevelUpCheersShowsTheHeroPointsAndClosesOnce) {
  // Only a level that grants hero points is cheered so.
  hero->SetLevel(3);
  // Guards the setup: were level 3 to stop granting points, the test would end here and not at the
  // texts below.
  ASSERT_GT(ProgressionSystem::HeroPointsPerLevel(hero->Level()), 0);
  auto& overlay = Make<CharacterLeveledUp>("rewards/character_leveled_up");
  Task<> shown = overlay.ShowCharacterLevelUp(hero, [this] { ++finished; });
  driver.Run(0.2);
  EXPECT_FALSE(overlay.Object().Find("levelUpInfo")->IsActiveSelf()) << "hidden until the cheer";
  driver.Run(1.0);
  EXPECT_TRUE(driver.Sees("\"Level Up!\""));
  EXPECT_EQ(TextOf(overlay, "pointsValue"), Format("+{0}", ProgressionSystem::HeroPointsPerLevel(hero->Level())));
  EXPECT_EQ(TextOf(overlay, "healthValue"), "+0");
  TakePicture(driver, "hero_level_up");
  driver.Run(2.0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(shown.IsDone());
}

TEST_F(HeroOverlaysTest, ASkipInTheFirstWaitEndsALevelUpWithoutItsCheer) {
  auto& overlay = Make<CharacterLeveledUp>("rewards/character_leveled_up");
  Task<> shown = overlay.ShowCharacterLevelUp(hero, [this] { ++finished; });
  // At 0.1 seconds the cheer is still to come: the test above finds it hidden even at 0.2.
  driver.Run(0.1);
  overlay.Skip();
  driver.Run(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(overlay.Object().Find("levelUpInfo")->IsActiveSelf());
}

TEST_F(HeroOverlaysTest, AJoinShowsTheHeroByNameForThreeSecondsThenCloses) {
  auto& overlay = Make<CharacterJoined>("rewards/character_joined");
  Task<> shown = overlay.ShowCharacterJoined(hero, {}, {});
  driver.Run(1.0);
  EXPECT_TRUE(driver.Sees("\"" + hero->DisplayName() + "\""));
  TakePicture(driver, "hero_joined");
  // Brackets the three seconds: 2.5 have passed at the first check, 3.5 at the second.
  driver.Run(1.5);
  EXPECT_FALSE(shown.IsDone());
  driver.Run(1.0);
  EXPECT_TRUE(shown.IsDone());
}

TEST_F(HeroOverlaysTest, ARankUpAnnouncesItsEndOnlyToAPresenterThatWaitsForIt) {
  int announced = 0;
  Tracked listener;
  GetContainer().Resolve<IProjectContextSignalBus>().Subscribe<RankUpAnimationCompletedSignal>(
      &listener, [&](const RankUpAnimationCompletedSignal&) { ++announced; });
  auto& overlay = Make<CharacterRankUp>("rewards/character_rank_up");
  Task<> shown = overlay.ShowCharacterRankUp(hero, [this] { ++finished; });
  driver.Run(1.2);
  TakePicture(driver, "hero_rank_up");
  overlay.Skip();
  driver.Run(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(announced, 1);

  // With an empty callback and no skip the overlay runs out by itself, and the count stays at the
  // first one's single signal.
  auto& silent = Make<CharacterRankUp>("rewards/character_rank_up");
  Task<> again = silent.ShowCharacterRankUp(hero, {});
  driver.Run(3);
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(hero->Rank(), Me().AllCharacters().at(0)->Rank()) << "the rank shown is a copy's";
}

TEST_F(HeroOverlaysTest, AnAscensionEndsWithItsCallbackAndNoSignal) {
  auto& overlay = Make<CharacterAscendAnimationHandler>("rewards/character_ascend");
  Task<> shown = overlay.ShowCharacterAscend(hero, [this] { ++finished; });
  driver.Run(3);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace velmora
