#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "engine/view.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/arena/dedovo/battle_cards.h"
#include "screens/ui/avatars/hero_bars.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class BattleCardsTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  std::vector<HeroHolder*> HoldersOf(SceneObject& card) {
    std::vector<HeroHolder*> holders;
    for (int i = 0; i < 5; ++i) holders.push_back(card.Find("hero" + std::to_string(i))->Get<HeroHolder>().Get());
    return holders;
  }
};

// The heroes of a rival's card stand inside their places' masks, filled or empty, where a figure larger than its place
// ran over its neighbours; a place asked for no mask shows its figure whole.
TEST_F(BattleCardsTest, ACardsHeroesStandInsideTheirMasksAndAPlaceWithoutOneShowsItsFigureWhole) {
  BattleCardModel card;
  card.potentialBattleId = 7;
  card.playerName = "Rival";
  card.party = {Me().AllCharacters().front()};
  SceneObject& shown = *driver.Show("arena/dedovo/battle_card");
  shown.Get<BattleCardView>()->Init(card, true, driver.GetContainer().Resolve<ITimeProvider>(), {});
  for (HeroHolder* holder : HoldersOf(shown)) EXPECT_TRUE(holder->IsMasked());
  EXPECT_TRUE(HoldersOf(shown)[0]->Shown());

  HeroHolder& place = *HoldersOf(shown)[0];
  place.Init(Me().AllCharacters().front(), 100, {.useMask = false}, CardStates::ReadOnly);
  EXPECT_FALSE(place.IsMasked());
  place.Init(Me().AllCharacters().front(), 100, {.useMask = true}, CardStates::ReadOnly);
  EXPECT_TRUE(place.IsMasked());
}

// The hero bar of a place shows the stars and the experience that the place asks for, each on its own, and hides when
// it is asked for nothing.
TEST_F(BattleCardsTest, APlacesHeroBarShowsTheStarsAndExperienceItIsAskedFor) {
  SceneObject& shown = *driver.Show("arena/dedovo/battle_card");
  HeroHolder& place = *HoldersOf(shown)[0];
  const Ref<Character> hero = Me().AllCharacters().front();
  struct Case {
    bool stars, xp, classWithLevel;
  };
  for (const Case c : {Case{true, false, true}, Case{false, true, false}, Case{false, false, false}}) {
    place.Init(hero, 100, {.showStars = c.stars, .showXp = c.xp, .shouldShowClassWithLevel = c.classWithLevel},
               CardStates::ReadOnly);
    const auto bar = place.Object().GetInChildren<HeroBar>();
    ASSERT_TRUE(bar);
    SCOPED_TRACE(testing::Message() << c.stars << c.xp << c.classWithLevel);
    EXPECT_EQ(bar->IsActiveSelf(), c.stars || c.xp || c.classWithLevel);
    EXPECT_EQ(bar->xpSlider->IsActiveSelf(), c.xp);
    EXPECT_EQ(bar->stars->IsActiveSelf(), c.stars);
  }
}

// A card tells its outcome: not fought, the attack and its stakes; won or lost, the result in its colour with the
// points and how long ago. A beaten rival's heroes stand as ghosts in the attack list, never in the log.
TEST_F(BattleCardsTest, ACardTellsItsOutcomeAndABeatenRivalStandsAsGhostsOnlyInTheAttackList) {
  const ITimeProvider& time = driver.GetContainer().Resolve<ITimeProvider>();
  const auto anyGhost = [](const SceneObject& root) {
    std::vector<Weak<SceneObject>> open = root.Children();
    while (!open.empty()) {
      const Weak<SceneObject> next = open.back();
      open.pop_back();
      if (next->GetMaterial() == Material::Ghost) return true;
      for (const Weak<SceneObject>& child : next->Children()) open.push_back(child);
    }
    return false;
  };
  for (const BattleResult result : {BattleResult::None, BattleResult::Win, BattleResult::Lose}) {
    for (const bool attackList : {true, false}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(result) << (attackList ? " attack list" : " log"));
      BattleCardModel card;
      card.potentialBattleId = 3;
      card.playerName = "Rival";
      card.party = {Me().AllCharacters().front()};
      card.battleResult = result;
      card.attackStats.winScoreDelta = 25;
      card.attackStats.loseScoreDelta = -12;
      card.endTime = time.Now() - TimeSpan::FromMinutes(90);
      SceneObject& shown = *driver.Show("arena/dedovo/battle_card");
      shown.Get<BattleCardView>()->Init(card, attackList, time, {});
      const bool fought = result != BattleResult::None;
      EXPECT_EQ(shown.Find("attack")->IsActiveSelf(), !fought);
      EXPECT_EQ(shown.Find("status")->IsActiveSelf(), fought);
      EXPECT_EQ(shown.Find("fadeVictory")->IsActiveSelf(), result == BattleResult::Win);
      EXPECT_EQ(shown.Find("fadeDefeat")->IsActiveSelf(), result == BattleResult::Lose);
      EXPECT_EQ(anyGhost(HoldersOf(shown)[0]->Object()), attackList && result == BattleResult::Win);
      if (!fought) continue;
      const Text& outcome = *shown.Find("result")->Get<Text>();
      EXPECT_EQ(outcome.GetText(), result == BattleResult::Win ? "Victory!" : "Defeat");
      EXPECT_EQ(shown.Find("delta")->Get<Text>()->GetText(), result == BattleResult::Win ? "25" : "-12");
      EXPECT_EQ(shown.Find("delta")->Get<Text>()->GetColor(), outcome.GetColor());
      EXPECT_EQ(shown.Find("ago")->Get<Text>()->GetText(), "1h ago");
    }
  }
}

}  // namespace
}  // namespace velmora
