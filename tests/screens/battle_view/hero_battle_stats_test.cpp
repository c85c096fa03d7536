/*
 * Checks the bars and status pictures drawn with a hero in battle, on a staged battle of one hero
 * a side. The tests on HeroBattleStatsTest change the hero's own state (health, statuses or
 * cooldown), call ShowUpdate, and read the result back from the scene objects. The flag given to
 * ShowUpdate lets a change animate, so an animated change is checked both right after the call and
 * once the frame loop has run. The last test builds on the plain battle fixture instead, because
 * it has to change hero data between staging and showing.
 */
#include "screens/battle_view/heroes/hero_battle_stats.h"
#include "core/async/frame_loop.h"
#include "engine/assets/assets.h"
#include "engine/controls/slider.h"
#include "engine/render/sprite_graphics.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class HeroBattleStatsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Stage({{{3, 6}}}, {{{3, 2}}});
    Show();
  }

  // Nothing on the way is checked for null, so the hero must be on the stage and Show must have
  // run.
  HeroBattleStats& Stats(const Ref<Character>& hero) { return *Manager()->Heroes()->Find(*hero)->BattleStats(); }
  static Slider& Health(HeroBattleStats& stats) { return *stats.Object().Find("healthBar")->Get<Slider>(); }
  // The sprite's address names the picture and, after the @, its colour, so one comparison covers
  // both.
  static std::string FillOf(HeroBattleStats& stats) {
    return Health(stats).Fill()->Get<Image>()->GetSprite()->Address();
  }
  // Returns ids in the order of the slots. A slot counts by its own active switch, and its status
  // is read only when that switch is on.
  static std::vector<int32_t> Shown(const HeroBattleStats& stats) {
    std::vector<int32_t> ids;
    for (const auto& slot : stats.StatusSlots()) {
      if (slot->Object().IsActiveSelf()) ids.push_back(slot->Status()->Id());
    }
    return ids;
  }
  // The status the bar last announced, or -1.
  static int32_t Announced(const HeroBattleStats& stats) {
    const auto status = stats.NewStatus()->Status();
    return status ? status->Id() : -1;
  }
};

TEST_F(HeroBattleStatsTest, TheHealthBarTakesTheColoursOfItsSideAndTurnsGoldAtAThirdOfHealthOrLess) {
  HeroBattleStats& mine = Stats(ours[0]);
  HeroBattleStats& theirs_ = Stats(theirs[0]);
  EXPECT_EQ(FillOf(mine), "ui/bar_fill@ui_green");
  EXPECT_EQ(FillOf(theirs_), "ui/bar_fill@ui_red");
  // The slider runs in points of health, not in a fraction from 0 to 1, so its values compare
  // directly with CurrHealth.
  EXPECT_FLOAT_EQ(Health(theirs_).MaxValue(), static_cast<float>(theirs[0]->MaxHealth()));

  // Three tenths lies just under the third where the colour turns: of 100 health, 30 against 33.3.
  theirs[0]->SetCurrHealth(theirs[0]->MaxHealth() * 3 / 10);
  theirs_.ShowUpdate(false);
  EXPECT_FLOAT_EQ(Health(theirs_).Value(), static_cast<float>(theirs[0]->CurrHealth()));
  EXPECT_EQ(FillOf(theirs_), "ui/bar_fill@ui_gold");

  // Animated, the bar moves over half a second; hidden, it waits for the next update.
  theirs[0]->SetCurrHealth(theirs[0]->MaxHealth() * 8 / 10);
  theirs_.ShowUpdate(true);
  // Right after the call the bar is still on its way up from three tenths, so it must read less
  // than the hero's health.
  EXPECT_LT(Health(theirs_).Value(), static_cast<float>(theirs[0]->CurrHealth()));
  Loop().RunFor(0.6);
  EXPECT_FLOAT_EQ(Health(theirs_).Value(), static_cast<float>(theirs[0]->CurrHealth()));
  EXPECT_EQ(FillOf(theirs_), "ui/bar_fill@ui_red");
  theirs_.Object().SetActive(false);
  theirs[0]->SetCurrHealth(10);
  theirs_.ShowUpdate(true);
  // The hero is down to 10 health, but the bar was inactive during the update and keeps the eight
  // tenths it last showed.
  EXPECT_FLOAT_EQ(Health(theirs_).Value(), static_cast<float>(theirs[0]->MaxHealth() * 8 / 10));
}

TEST_F(HeroBattleStatsTest, OnlyTheFirstStatusNotShownBeforeIsAnnouncedAndAStatusWithNoTimeLeftIsNotShown) {
  HeroBattleStats& stats = Stats(ours[0]);
  Afflict(*ours[0], Affliction::POISONED);
  stats.ShowUpdate(true);
  EXPECT_EQ(Shown(stats), std::vector<int32_t>{Affliction::POISONED});
  EXPECT_EQ(Announced(stats), Affliction::POISONED);

  // Two more in one update: the bar announces the first of them in the hero's list.
  Afflict(*ours[0], Affliction::SHIELDED);
  Afflict(*ours[0], Affliction::LIFE_LEECH);
  std::vector<int32_t> listed;
  for (const auto& status : ours[0]->activeBattleStatueses) listed.push_back(status->Id());
  ASSERT_EQ(listed.size(), 3u);
  stats.ShowUpdate(true);
  EXPECT_EQ(Shown(stats), listed);
  // The order of the hero's list is not assumed. The expected id is the first one in it other than
  // POISONED, which was already on show: for POISONED, SHIELDED, LIFE_LEECH it would be SHIELDED.
  EXPECT_EQ(Announced(stats), *std::ranges::find_if(listed, [](int32_t id) { return id != Affliction::POISONED; }));
  Loop().RunFor(0.3);
  TakePicture(Get<engine::Engine>(), "battle_statuses");

  // The status stays in the hero's list with its time at 0, so the bar itself has to leave it out:
  // three are listed, the last two shown.
  ours[0]->activeBattleStatueses[0]->remainingDuration = 0;
  stats.ShowUpdate(true);
  EXPECT_EQ(Shown(stats), std::vector(listed.begin() + 1, listed.end()));
  // The statuses of the small content have no pictures.
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

TEST_F(HeroBattleStatsTest, AFallenHeroLosesItsBarsAndAnnouncesNothing) {
  HeroBattleStats& stats = Stats(theirs[0]);
  // Fetched before the death, so that the same object can be checked once the update has switched
  // it off.
  const auto pips = stats.Object().GetInChildren<HeroBattleCooldownBar>();
  ASSERT_TRUE(pips);
  theirs[0]->Kill();
  Afflict(*theirs[0], Affliction::POISONED);
  stats.ShowUpdate(false);
  EXPECT_FALSE(Health(stats).Object().IsActiveSelf());
  EXPECT_FALSE(pips->Object().IsActiveSelf());
  EXPECT_EQ(Announced(stats), -1);
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

TEST_F(HeroBattleStatsTest, WithoutCooldownsTheBarHasNoPipsAndAGrownCooldownShowsAtOnce) {
  HeroBattleStats& stats = Stats(ours[0]);
  HeroBattleCooldownBar& pips = *stats.Object().GetInChildren<HeroBattleCooldownBar>();
  ours[0]->ResetCooldown(2);
  stats.ShowUpdate(false);
  EXPECT_EQ(pips.Value(), 2);
  // A slowing status or a new action makes the wait longer: no count-down, the new value.
  ours[0]->ResetCooldown(5);
  // Even an update that may animate has to show a rise from 2 to 5 at once.
  stats.ShowUpdate(true);
  EXPECT_EQ(pips.Value(), 5);
  ours[0]->ResetCooldown(3);
  stats.ShowUpdate(true);
  // For a fall from 5 to 3 the animated update starts at 5 - 1 = 4, and no time has run yet to
  // bring it to 3.
  EXPECT_EQ(pips.Value(), 4) << "a fall is counted down from the second below";

  stats.LoadHero(ours[0], true, false, 0);
  Loop().RunFrames(1);
  // The search takes in inactive objects too, so the pips must be gone from the bar, not just
  // hidden.
  EXPECT_FALSE(stats.Object().GetInChildren<HeroBattleCooldownBar>(Search::IncludeInactive));
  // Nothing is asserted after this: the update only has to get through without a cooldown bar.
  stats.ShowUpdate(true);
}

// Over a slime the bars stay at its feet, on its own hex, as under any hero, and only the statuses over its head come
// down to it.
TEST_F(BattleSceneTest, OverAShortFigureTheBarsStayAtItsFeetAndOnlyTheStatusesComeDownToItsHead) {
  Stage({{{3, 6}}}, {{{3, 2}}});
  // The classes are changed after Stage, when the heroes exist to give their base ids, and before
  // Show, which puts their figures on the board.
  DataLoader::GetCharactersBaseDataByID(ours[0]->BaseId())->charClass = "Rowan";
  DataLoader::GetCharactersBaseDataByID(theirs[0]->BaseId())->charClass = "BogSlime";
  Show();
  Loop().RunFor(0.1);
  struct Heights {
    float health, statuses;
  };
  // Heights are measured from each view's own position, since the two heroes stand on different
  // hexes and bare world heights would compare the hexes.
  const auto above = [&](const Ref<Character>& hero) {
    HeroVisuals& view = *Manager()->Heroes()->Find(*hero);
    const float feet = view.Object().WorldPosition().y;
    const HeroBattleStats& stats = *view.BattleStats();
    return Heights{stats.Object().Find("healthBar")->WorldRect().Center().y - feet,
                   stats.Object().Find("availableStatusesContainer")->WorldPosition().y - feet};
  };
  const Heights hero = above(ours[0]);
  const Heights slime = above(theirs[0]);
  // A taller hero's bars are lifted a little with it; the slime's do not sink into the hex below.
  EXPECT_LE(slime.health, hero.health);
  // Together with the line above, this keeps the slime's health bar at most 0.2 lower than the
  // hero's, and never higher.
  EXPECT_GT(slime.health, hero.health - 0.2f);
  EXPECT_LT(slime.statuses, hero.statuses - 0.3f);
  // The picture's box has its top at a negative value above the feet, at 100 to a world unit: a
  // top of -150 gives a height of 1.5.
  const float slimeHeight = -Get<engine::Assets>().Sources().Picture("stills/BogSlime").box.top / 100;
  EXPECT_GT(slime.statuses, slimeHeight);
}

}  // namespace
}  // namespace velmora
