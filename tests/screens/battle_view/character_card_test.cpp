/*
 * Exercises the hero card of the battle view: its rows of statuses and abilities, the click that
 * opens the full card, and the row's cooldown bar. The fixture stages two heroes against one and
 * shows the battle; each test then loads a hero into the card before touching its cells. Rows are
 * reused between heroes, so tests tell a shown row from a leftover by whether it is active.
 * Requests for the full card end up in a recording controller instead of on the screen.
 */
#include <set>

#include "core/async/frame_loop.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/character.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// Keeps the arguments of each request so that a test can inspect them. Close leaves the list
// alone, so IsShowing stays true from the first Show onwards.
class CardsShown : public ICharacterCardUIController {
 public:
  void Show(CharacterCardArgs args) override { shown.push_back(std::move(args)); }
  bool IsShowing() const override { return !shown.empty(); }
  void Close() override {}
  std::vector<CharacterCardArgs> shown;
};

class CharacterCardTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}, {{2, 6}, {Skill::WALK}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
    Show();
  }

  BattleCharacterCard& Card() {
    return *Get<engine::SceneManager>().Find(BATTLE_SCENE)->Root().GetInChildren<BattleCharacterCard>();
  }
  // Each row shown, as its value and description.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& cell : Card().Cells()) {
      // Cells left over from a longer list stay in Cells() but are inactive, so counting them all
      // would overstate what the player sees.
      if (!cell->Object().IsActiveSelf()) continue;
      rows.push_back(std::string(cell->Object().Find("value")->Get<Text>()->PlainText()) + " " +
                     std::string(cell->Object().Find("description")->Get<Text>()->PlainText()));
    }
    return rows;
  }

  // A member rather than a local, because the card is given its address and a click uses it after
  // LoadCharacter has returned.
  CardsShown cards;
};

TEST_F(CharacterCardTest, StatusesComeBeforeAbilitiesAndALaterHeroReusesTheRowsAndHidesTheRest) {
  Afflict(*ours[0], Affliction::POISONED);
  Afflict(*ours[0], Affliction::SHIELDED);
  // Durations of 1 and 3 cover both wordings, "1 Turn" and "3 Turns".
  ours[0]->activeBattleStatueses[0]->remainingDuration = 1;
  ours[0]->activeBattleStatueses[1]->remainingDuration = 3;
  Card().LoadCharacter(ours[0], true, &cards);
  const auto rows = Rows();
  // The 2 stands for the afflictions added above; overworld statuses and abilities make up the
  // remaining rows. Stopping here on a mismatch keeps the indexing below within bounds.
  ASSERT_EQ(rows.size(), 2 + ours[0]->ActiveOverworldStatuses().size() + ours[0]->Abilities().size());
  EXPECT_EQ(rows[0], "1 Turn");
  EXPECT_EQ(rows[1], "3 Turns");
  const auto& lastRow = Card().Cells()[rows.size() - 1];
  EXPECT_EQ(lastRow->GetAbility(), ours[0]->Abilities().back());
  EXPECT_TRUE(lastRow->Object().Find("cooldown")->IsActiveSelf());
  EXPECT_FALSE(Card().Cells()[0]->Object().Find("cooldown")->IsActiveSelf());
  TakePicture(Get<engine::Engine>(), "battle_card");

  // The second hero has no afflictions and one staged skill fewer. An unchanged cell count after
  // loading it shows that rows were hidden, not destroyed or added to.
  const size_t made = Card().Cells().size();
  Card().LoadCharacter(ours[1], true, &cards);
  EXPECT_EQ(Rows().size(), ours[1]->ActiveOverworldStatuses().size() + ours[1]->Abilities().size());
  EXPECT_EQ(Card().Cells().size(), made);
  // The statuses of the small content have no pictures.
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

TEST_F(CharacterCardTest, TheHeroCellOpensTheFullCardOfThatHeroAloneReadOnly) {
  Card().LoadCharacter(theirs[0], false, &cards);
  Card().Object().GetInChildren<SingleHeroQueueVisuals>()->CellClicked();
  ASSERT_EQ(cards.shown.size(), 1u);
  EXPECT_EQ(cards.shown[0].charactersToLoad, std::vector{theirs[0]});
  EXPECT_EQ(cards.shown[0].state, CardStates::ReadOnly);
  EXPECT_FALSE(cards.shown[0].currCharacter);
}

TEST_F(CharacterCardTest, CooldownPipsTurnToTensAndTickDownASecondAtATime) {
  Card().LoadCharacter(ours[0], true, &cards);
  auto& bar = *Card().GetCell(0)->Object().Find("cooldown")->Get<HeroBattleCooldownBar>();
  const auto pips = bar.Object().Find("seconds")->Children();
  ASSERT_EQ(pips.size(), 10u);
  // Sprites are compared by address, so two pips count as alike only when they share the same
  // sprite object.
  const auto sprites = [&] {
    std::vector<const engine::Sprite*> shown;
    for (const auto& pip : pips) shown.push_back(pip->Get<Image>()->GetSprite().Get());
    return shown;
  };
  bar.SetValue(3);
  const auto three = sprites();
  // At 3, the first seven of the ten pips share one picture and the last three another, so the
  // pips fill from the end.
  EXPECT_EQ(std::set(three.begin(), three.begin() + 7).size(), 1u);
  EXPECT_EQ(std::set(three.begin() + 7, three.end()).size(), 1u);
  EXPECT_NE(three[0], three[9]);
  // 13 is ten and three: the split still falls after the seventh pip, but the first and last pips
  // both change picture, which tells 13 from 3.
  bar.SetValue(13);
  const auto thirteen = sprites();
  EXPECT_NE(thirteen[0], three[0]);
  EXPECT_NE(thirteen[9], three[9]);
  EXPECT_EQ(std::set(thirteen.begin(), thirteen.begin() + 7).size(), 1u);
  bar.SetValue(0);
  EXPECT_FALSE(bar.Object().Find("seconds")->IsActiveSelf());
  EXPECT_TRUE(bar.Object().Find("ready")->IsActiveSelf());

  // From 3 down to a hero that is ready, one pip every 0.2 s.
  ours[0]->ResetCooldown(0);
  bar.Init(ours[0]);
  // Comes after Init so that the bar starts at 3 while its hero is already at 0, leaving Refresh a
  // gap to count down.
  bar.SetValue(3);
  bar.Refresh(true);
  // The first step is immediate, 3 to 2. The next falls at 0.2 s, inside the 0.25 s run, and the
  // last at 0.4 s, well before the total of 0.75 s.
  EXPECT_EQ(bar.Value(), 2);
  Loop().RunFor(0.25);
  EXPECT_EQ(bar.Value(), 1);
  Loop().RunFor(0.5);
  EXPECT_EQ(bar.Value(), 0);
}

}  // namespace
}  // namespace velmora
