/*
 * Checks how large a hero's boost flames are, when they appear on its figure, and how that figure
 * wears a skin or shrinks to a bust. SetUp loads the save and the kingdom scene, then gives the
 * first hero the current season's boost status. A test sets the boost's end through that shared
 * hero, and either asks for the flame scale directly or builds a figure for the hero in the active
 * scene.
 */
#include <gmock/gmock.h>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "journeys/saved_game.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

const std::string LATE_SAVE = ReadSavedGame("late_game.json");

// The late player in the kingdom, in a season whose boost the test gives to one of the heroes.
class BoostFlamesTest : public ScreenTest {
 protected:
  BoostFlamesTest() : ScreenTest(HourAfterSaving(LATE_SAVE)) {}

  void SetUp() override {
    StartFromSave(LATE_SAVE);
    LoadScene("KingdomScene");
    driver.Run(2);
    hero = Me().AllCharacters().at(0);
    const Ref<Season> season = GetContainer().Resolve<ISeasonManager>().CurrentSeason();
    ASSERT_TRUE(season);
    hero->Data()->boostType = season->Config().boostBattleStatusId;
  }

  // Ends that many milliseconds from now; 0 is a boost without an end.
  void BoostFor(int64_t milliseconds) {
    // The end is an absolute time in milliseconds. Zero is stored as it is, since adding it to the
    // present would make a boost that ends at once.
    hero->Data()->boostEndTime = milliseconds == 0 ? 0 : ToTimestamp(DateTime::Now()) + milliseconds;
  }

  // Each call hangs a new figure under its own "Stand" in the active scene, so that scene must
  // stay loaded while the weak handle is used.
  Weak<AvatarAnimationParams> Figure() {
    SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
    const auto figure = InstantiateFigure(hero->CharClass(), root.CreateChild("Stand"));
    figure->SetCharacter(hero);
    return figure;
  }

  Ref<Character> hero;
};

// The expected sizes fit 0.7 + 0.3 * (time left / one day), held at 1 above a day: 43,200,000 of
// 86,400,000 ms is half, giving 0.85. On that slope the 1e-4 tolerance is worth about 29 s of
// clock.
TEST_F(BoostFlamesTest, TheFlamesShrinkOverTheBoostsLastDay) {
  struct Case {
    int64_t millisecondsLeft;
    bool battleOnly;
    float scale;
  } cases[] = {
      {43'200'000, false, 0.85f},  // half a day
      {90'000'000, false, 1},      // more than a day
      {43'200'000, true, 1},       // for this battle only
      {0, false, 1},               // no end
      {300, false, 0.7f},          // in its last second
  };
  for (const Case& each : cases) {
    BoostFor(each.millisecondsLeft);
    // Set on every pass because the cases share one hero; otherwise the third case's flag would
    // carry over into the fourth.
    hero->battleBoosted = each.battleOnly;
    EXPECT_NEAR(AvatarAnimationParams::BoostFlamesScale(*hero), each.scale, 1e-4f) << each.millisecondsLeft;
  }
}

TEST_F(BoostFlamesTest, DelayedFlamesComeAfterTheirMomentAndAtTheirSize) {
  BoostFor(43'200'000);
  const auto figure = Figure();
  figure->DelayBoostAppearance();
  figure->RefreshBoost();
  EXPECT_FALSE(figure->Object().GetInChildren<BoostFlames>()) << "not before 0.3 s";

  // 0.4 s of frames outlasts the 0.3 s delay, so the next refresh may show the flames.
  driver.Run(0.4);
  figure->RefreshBoost();
  const auto flames = figure->Object().GetInChildren<BoostFlames>();
  ASSERT_TRUE(flames);
  EXPECT_TRUE(flames->Object().IsActiveSelf());
  EXPECT_NEAR(flames->Object().Scale().x, 0.85f, 1e-3f);
}

TEST_F(BoostFlamesTest, AFigureWearsItsHerosSkinAndShowsAsABust) {
  const auto figure = Figure();
  EXPECT_EQ(figure->PresentedSkinId(), 0) << "dressed when built";
  figure->RefreshSkin(3);
  EXPECT_EQ(figure->PresentedSkinId(), 3);

  figure->ShowHeadOnly();
  const auto root = figure->Object().Children().at(0);
  // Comparing the two booleans checks both directions: the neck must be on and its siblings off.
  for (const auto& piece : root->Children()) EXPECT_EQ(piece->IsActiveSelf(), piece->Name() == "Neck") << piece->Name();
}

}  // namespace
}  // namespace velmora
