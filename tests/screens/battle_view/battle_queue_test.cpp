/*
 * Checks the row of cells that shows who acts next in a battle. The tests stage heroes, show the
 * screen, change cooldowns or the battle's status and call UpdateQueue by hand, then read the
 * cells back through their named child objects. Anything that decides which figure is loaded, such
 * as a hero's class, is set between Stage and Show.
 */
#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/figures/avatar_animation_params.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class BattleQueueTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // Past the learning stages the turn order is on show.
    Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  }

  BattleQueueVisuals& Queue() {
    return *Manager()->Object().GetScene().Root().GetInChildren<BattleQueueVisuals>(Search::IncludeInactive);
  }
  // Hidden cells are included, so the count stays six even when fewer heroes are alive.
  std::vector<Weak<SingleHeroQueueVisuals>> Cells() {
    return Queue().Object().GetAllInChildren<SingleHeroQueueVisuals>(Search::IncludeInactive);
  }
  // An image without a sprite gives an empty string. The child named by id must exist and carry an
  // Image.
  static std::string Sprite(const SceneObject& cell, const std::string& id) {
    const auto sprite = cell.Find(id)->Get<Image>()->GetSprite();
    return sprite ? sprite->Address() : "";
  }
};

TEST_F(BattleQueueTest, TheCellsShowTheSoonestHeroesStillOnTheColourOfTheirSideAndTheNextToActOnGold) {
  Stage({{{1, 6}}, {{2, 6}}, {{3, 6}}, {{4, 6}}}, {{{1, 0}}, {{2, 0}}, {{3, 0}}, {{4, 0}}});
  Show();
  // Seven heroes for six cells; two of them wait equally long and keep their order in the battle's list.
  const std::vector<Ref<Character>>& live = battle->AllLiveHeroes();
  // Indexed like the live list. Sorted they read 1, 3, 5, 5, 7, 9, 12, 20, so the heroes at 3 and
  // 7 get no cell.
  const std::vector<float> cooldowns = {9, 3, 5, 12, 5, 1, 7, 20};
  for (size_t i = 0; i < live.size(); ++i) live[i]->ResetCooldown(cooldowns[i]);
  Queue().UpdateQueue();

  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  // Indexes into the live list, not cell numbers. The two cooldowns of 5 belong to 2 and 4, and 2
  // goes first because it stands earlier in that list.
  const std::vector<size_t> expected = {5, 1, 2, 4, 6, 0};
  for (size_t i = 0; i < cells.size(); ++i) {
    const SingleHeroQueueVisuals& cell = *cells[i];
    const Ref<Character>& hero = live[expected[i]];
    ASSERT_EQ(cell.GetCharacter(), hero) << "cell " << i;
    const bool ours = battle->IsPlayerHero(*hero);
    // The first place outranks the side: here it is an opponent's hero at index 5, and its frame
    // is still the gold one.
    EXPECT_EQ(Sprite(cell.Object(), "background"), i == 0 ? "ui/frame@epic"
                                                   : ours ? "ui/frame@uncommon"
                                                          : "ui/frame@legendary");
    EXPECT_EQ(Sprite(cell.Object(), "backgroundHP"), ours ? "ui/pill@ui_green" : "ui/pill@ui_red");
    EXPECT_EQ(cell.Object().Find("hpText")->Get<Text>()->GetText(), std::to_string(hero->CurrHealth()));
    EXPECT_EQ(cell.Object().GetInChildren<HeroBattleCooldownBar>()->Value(),
              static_cast<int32_t>(cooldowns[expected[i]]));
    // A motionless figure of the hero, turned towards the other side for the opponent's.
    const auto figures = cell.Object().Find("HeroContainer")->Children();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->Get<AvatarAnimationParams>()->GetCharacter(), hero);
    // A negative x scale mirrors the figure, so just the opponent's figures may have one.
    EXPECT_EQ(figures[0]->Scale().x < 0, !ours);
    EXPECT_FALSE(figures[0]->Get<Animator>()->IsEnabled());
  }
  TakePicture(Get<engine::Engine>(), "battle_queue");

  // Refilled, a cell shows its new hero alone.
  live[3]->ResetCooldown(0);
  Queue().UpdateQueue();
  EXPECT_EQ(Cells()[0]->GetCharacter(), live[3]);
  // No frame has run since the update, so the former figure must leave the container during the
  // update itself.
  EXPECT_EQ(Cells()[0]->Object().Find("HeroContainer")->Children().size(), 1u);
}

TEST_F(BattleQueueTest, AShortFigureStandsWhollyAboveTheHealthWhereAHerosHeadAndShouldersAre) {
  Stage({{{3, 6}}}, {{{2, 0}}});
  // The figure is chosen by class when it is loaded, so both classes are set before Show.
  DataLoader::GetCharactersBaseDataByID(ours[0]->BaseId())->charClass = "Rowan";
  DataLoader::GetCharactersBaseDataByID(theirs[0]->BaseId())->charClass = "BogSlime";
  Show();

  int seen = 0;
  for (const Weak<SingleHeroQueueVisuals>& cell : Cells()) {
    // Two heroes fill two of the six cells; the rest are inactive and have no figure to measure.
    if (!cell->Object().IsActiveSelf()) continue;
    const std::string& figure = cell->GetCharacter()->CharClass();
    const SceneObject& model = *cell->Object().Find("HeroContainer")->Children().front();
    // The picture's box counts downwards from the feet at a hundred pixels to a unit: a top of
    // -180 would be a height of 1.8.
    const float height = -Get<engine::Assets>().Sources().Picture("stills/" + figure).box.top / 100;
    const float feet = model.ToWorld({0, 0}).y;
    const float top = model.ToWorld({0, height}).y;
    const Rect window = cell->Object().Find("HeroContainer")->Parent()->WorldRect();
    const Rect health = cell->Object().Find("backgroundHP")->WorldRect();
    EXPECT_LT(top, window.max.y) << figure << " rises out of its cell";
    // A hero's head and shoulders show over the health; a slime shows whole.
    EXPECT_GT(top, health.max.y + (window.max.y - health.max.y) / 2) << figure << " is hidden by its health";
    if (figure == "BogSlime") EXPECT_GE(feet, health.max.y) << "the slime is half hidden by its health";
    ++seen;
  }
  // Keeps the test from passing on a row where every cell was skipped.
  EXPECT_EQ(seen, 2);
  TakePicture(Get<engine::Engine>(), "battle_queue_figures");
}

TEST_F(BattleQueueTest, CellsBeyondTheLiveHeroesAreHiddenAndAFinishedBattleLeavesTheRowAsItWas) {
  Stage({{{3, 6}}}, {{{3, 0}}});
  Show();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->Object().IsActiveSelf(), i < 2) << "cell " << i;

  const Ref<Character> first = cells[0]->GetCharacter();
  // The two cooldowns are set so that a refresh would swap the cells; an unchanged first cell
  // therefore shows that the update did nothing.
  cells[1]->GetCharacter()->ResetCooldown(0);
  first->ResetCooldown(30);
  battle->Info()->status = BattleStatus::Completed;
  Queue().UpdateQueue();
  EXPECT_EQ(Cells()[0]->GetCharacter(), first);
  battle->Info()->status = BattleStatus::InProgress;
}

TEST_F(BattleQueueTest, ACellWithoutAHeroLoadsNothingAndSaysSo) {
  Stage({{{3, 6}}}, {{{3, 0}}});
  Show();
  SingleHeroQueueVisuals& cell = *Cells()[0];
  cell.LoadCharacter(nullptr, true, false);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Trying to load a queue cell without a character")));
  // This cell held a hero after Show, so the empty container below also proves that the old figure
  // was taken away. The callback fails the test if the later click reaches it.
  cell.Init(nullptr, true, false, [](Ref<Character>) { FAIL() << "an empty cell has no hero to select"; });
  EXPECT_TRUE(cell.Object().Find("HeroContainer")->Children().empty());
  cell.CellClicked();
}

}  // namespace
}  // namespace velmora
