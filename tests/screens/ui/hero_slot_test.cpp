/*
 * Fills a row of hero slots from a small scene built for the test and checks which slot each hero
 * gets, that figures survive a second filling, and what an unknown figure leads to. The engine and
 * its widgets are installed before the scene is loaded.
 */
#include "core/build_paths.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/install_common_widgets.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class HeroSlotTest : public TestGame {
 protected:
  HeroSlotTest() {
    InstallEngine(container, BuildPaths::ContentDir());
    InstallCommonWidgets(container);
    InstallHeroCard(container);
  }

  HeroesCanvasContainer& ShowRow() {
    Get<Assets>().Provide("scenes/row.xml", "<Scene><Canvas><Backdrop/><HeroRow/></Canvas></Scene>");
    return *Get<SceneManager>().Load("Row")->Root().GetInChildren<HeroesCanvasContainer>();
  }

  static Ref<Character> Hero(int32_t id, const std::string& figure) {
    // The figure is written into the loader's data for that id before the hero is made from it, so
    // a test should give each hero an id of its own.
    DataLoader::GetCharactersBaseDataByID(id)->charClass = figure;
    return Character::CreateWithBaseInitials(id);
  }
};

TEST_F(HeroSlotTest, ARowFillsItsSlotsKeepsItsFiguresAndShowsTheDeadAsGhosts) {
  auto& row = ShowRow();
  const std::vector heroes{Hero(1, "Rowan"), Hero(2, "Wren"), Hero(3, "Pip")};
  HeroesCanvasContainer::Options options{.loadType = HeroesCanvasContainer::LoadTypes::ByArrayOrder, .inReverse = true};
  row.Init(heroes, options);
  // In reverse the heroes 0, 1 and 2 go to the slots 4, 3 and 2, which leaves slot 1 empty.
  EXPECT_FALSE(row.loadAvatars[1]->Hero());
  EXPECT_EQ(row.loadAvatars[2]->GetCharacter(), heroes[2]);
  const auto figure = row.loadAvatars[4]->Hero();
  EXPECT_EQ(figure->Name(), "Rowan");

  // An empty set, unlike no set at all, says that none of the heroes is living.
  options.livingCharactersSerialIds.emplace();
  row.Init(heroes, options);
  Loop().RunFrames(61);
  // Taken before the second Init and still there after it: the row changed the figure it had
  // instead of making a new one.
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->GetMaterial(), Material::Ghost);
  EXPECT_TRUE(figure->Find("GhostTail")->IsActive());
}

TEST_F(HeroSlotTest, AnUnknownFigureIsReportedAndLeavesTheSlotWithoutOne) {
  EXPECT_FALSE(ShowRow().loadAvatars[0]->LoadAvatar(Hero(1, "Nobody")));
  EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace velmora
