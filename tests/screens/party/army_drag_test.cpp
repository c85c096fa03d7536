
#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/game_flow.h"
#include "screens/party/army_test.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Heroes carried about the army screen by a press held for a moment and a drag.
class ArmyDragTest : public ArmyTest {
 protected:
  void Open(CharacterWorldStatus status, std::string_view title) {
    LoadScene("HomeScene");
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    home.Resolve<IPartyMgmtUIController>().ShowFormation(status);
    driver.Wait(Format("\"{0}\"", title));
    driver.Run(0.5);
  }

  SceneObject& Screen() { return driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->Object(); }

  Vector2 GridCellOf(const Ref<Character>& hero) {
    for (const auto& cell : Screen().GetAllInChildren<AllHeroesCell>(Search::ActiveOnly)) {
      if (cell->GetCharacter().Get() == hero.Get()) return cell->Object().ScreenRect().Center();
    }
    ADD_FAILURE() << "no cell shows " << hero->DisplayName();
    return {};
  }

  Vector2 Place(std::string_view name) {
    for (const auto& cell : Screen().GetAllInChildren<PartyMgmtCell>(Search::ActiveOnly)) {
      if (cell->Object().Name() == name) return cell->Object().ScreenRect().Center();
    }
    ADD_FAILURE() << "no place " << name;
    return {};
  }

  // Held still, carried there in small steps, and let go; `picture` is taken on the way.
  void Carry(Vector2 from, Vector2 to, double holdSeconds = 0.4, std::string_view picture = {}) {
    Input& input = driver.GetEngine().GetInput();
    input.Press(from);
    driver.Run(holdSeconds);
    for (int step = 1; step <= 10; ++step) {
      input.Move(Lerp(from, to, static_cast<float>(step) / 10));
      driver.Run(0.02);
    }
    if (!picture.empty()) TakePicture(driver, picture);
    input.Release(to);
    driver.Run(0.5);
  }
};

TEST_F(ArmyDragTest, AHeroHeldAndDraggedFromTheGridTakesThePlaceItIsDroppedOn) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  const auto recruits = Recruit(3, ForestFaction());
  ASSERT_EQ(recruits.size(), 3u);
  Open(CharacterWorldStatus::Mining, "Gold Mine Lv. 1");
  const Ref<Character> hero = recruits[1];
  ASSERT_EQ(hero->Status(), CharacterWorldStatus::Reserves);
  // A quick swipe is the grid's own, and moves nobody.
  Carry(GridCellOf(hero), Place("p3"), 0);
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Reserves);
  driver.Run(2);
  Carry(GridCellOf(hero), Place("p3"), 0.4, "army_drag_hero_from_grid");
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(hero->UniqueAssignmentLocation(), ForestMine());
  EXPECT_EQ(hero->Position(), 3) << "the place it was dropped on, not the first free one";
  EXPECT_FALSE(driver.Sees("dropMark"));
  EXPECT_FALSE(driver.Sees("heroDragHandle/heroDragFrame"));

  // Within the mine it moves to another place; dropped on the grid, it goes back to the reserves.
  Carry(Place("p3"), Place("p4"));
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(hero->Position(), 4);
  Carry(Place("p4"), GridCellOf(recruits[0]));
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Reserves);
  EXPECT_TRUE(mine->DefendingCharacters().empty());
  // A tap keeps its own meaning.
  driver.Tap(Format("\"{0}\"", recruits[2]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[2]->Status(), CharacterWorldStatus::Mining);
}

// A guard dropped on a place of the reserves only changes its place in the roster's order: it stays at the mine.
TEST_F(ArmyDragTest, AGuardDroppedOnAPlaceOfTheReservesKeepsItsWorkAndTakesThatPlaceInTheOrder) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  const auto recruits = Recruit(2, ForestFaction());
  Me().UpdateCharacterInfo(recruits[0], 1, CharacterWorldStatus::Mining, ForestMine());
  mine->SetDefenders(Character::ToCharacterData(std::vector{recruits[0]}));
  Open(CharacterWorldStatus::Reserves, "Page 1");
  const int32_t target = Me().GetMaxReservesPosition() + 1;
  Carry(Place(Format("r{0}", recruits[0]->ReservesPosition())), Place(Format("r{0}", target)));
  EXPECT_EQ(recruits[0]->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(recruits[0]->UniqueAssignmentLocation(), ForestMine());
  EXPECT_EQ(recruits[0]->ReservesPosition(), target);
}

}  // namespace
}  // namespace velmora
