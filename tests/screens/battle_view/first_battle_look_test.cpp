#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/heroes/character.h"
#include "journeys/journey_driver.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/tutorials/input_mask.h"
#include "support/battle_scene_test.h"
#include "support/first_battle.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The old guard's battle in the burning village, the first of a new game, at either window, where its lesson shows
// the hex for the first order and waits for its tap.
class FirstBattleLookTest : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    OpenTheFirstBattlesLesson(game);
    PlayScript(game, "run 1\n");
  }

  std::string Size() const { return Format("{0}x{1}", GetParam().first, GetParam().second); }

  engine::Driver game{
      {.install = InstallApplication, .start = StartGame, .width = GetParam().first, .height = GetParam().second}};
};

// The Frost Lord's dragon is the largest thing on the board after him, standing taller than any soldier and broader by
// far, and it stands aside of the hexes before him: the figures in front of him hide little of him.
TEST_P(FirstBattleLookTest, TheDragonTowersOverTheSoldiersAndLeavesTheFrostLordInPlainSight) {
  TakePicture(game, "first_battle_lesson_" + Size());
  engine::Engine& screen = game.GetEngine();
  const Weak<BattleManager> manager = screen.Scenes().FindFirst<BattleManager>();
  ASSERT_TRUE(manager);
  const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.0f : rect.Width() * rect.Height(); };
  Rect lord;
  Rect dragon;
  std::vector<std::pair<std::string, Rect>> soldiers;
  for (const Weak<HeroVisuals>& view : manager->Heroes()->AllViews()) {
    const std::string name = view->GetCharacter()->DisplayName();
    const Rect figure = FigureRect(screen, *view);
    if (name == "Malgrath") {
      lord = figure;
    } else if (name == "Vorrax") {
      dragon = figure;
    } else {
      soldiers.emplace_back(name, figure);
    }
  }
  ASSERT_FALSE(lord.IsEmpty());
  ASSERT_FALSE(dragon.IsEmpty());
  ASSERT_EQ(soldiers.size(), 5u);
  float hidden = area(dragon.Intersection(lord));
  for (const auto& [name, figure] : soldiers) {
    EXPECT_GT(dragon.Height(), figure.Height() * 1.1f) << name;
    EXPECT_GT(area(dragon), area(figure) * 2) << name;
    hidden += area(figure.Intersection(lord));
  }
  EXPECT_LT(hidden, area(lord) * 0.1f);
}

// Under the lesson the screen waits for the lit hex. A tap on the grey auto battle there lands on the lesson's mask,
// and the hole closes in on the lit hex again, as when it opened, so that the player sees where the lesson's tap
// goes; the auto battle stays off, and the lit hex still takes its tap.
TEST_P(FirstBattleLookTest, ATapOnTheAutoBattleUnderTheLessonPointsBackAtTheLitHex) {
  engine::Engine& screen = game.GetEngine();
  const Weak<InputMask> mask = screen.Scenes().FindFirst<InputMask>();
  ASSERT_TRUE(mask && mask->IsHoleOpen());
  const auto holeNow = [&screen] {
    const auto rims = engine::ScreenReader(screen).Find("holeRim");
    return rims.empty() ? Rect{} : rims.front().rect;
  };
  const Rect hole = holeNow();
  ASSERT_FALSE(hole.IsEmpty());
  const auto button = engine::ScreenReader(screen).Find("autoToggle");
  ASSERT_EQ(button.size(), 1u);
  // The foot of the button, below the advisor's words.
  const Rect toggle = button.front().rect;
  game.TapAt({toggle.Center().x, toggle.min.y + 10});
  TakePicture(game, "first_battle_lesson_nudged_" + Size());
  EXPECT_GT(holeNow().Width(), hole.Width() * 1.05f);
  EXPECT_TRUE(mask->IsHoleOpen());
  game.Run(1);
  EXPECT_NEAR(holeNow().Width(), hole.Width(), 1);
  EXPECT_TRUE(game.Sees("autoToggle/off"));
  EXPECT_FALSE(game.Sees("autoToggle/on"));
  PlayScript(game, "tap Tile_3_3\ngone MaskScene/inputMask 10\n");
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstBattleLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

}  // namespace
}  // namespace velmora
