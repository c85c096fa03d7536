#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/game_setup.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/battle.h"
#include "game/heroes/character.h"
#include "journeys/journey_driver.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/tutorials/input_mask.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The old guard's battle in the burning village, the first of a new game, at either window, where its lesson shows
// the hex for the first order and waits for its tap.
class FirstBattleLookTest : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    PlayScript(game, R"(tap "New Game"
wait BattleScene/hud 60
wait "Tap to continue"
tap "Tap to continue"
tap "Tap to continue"
wait "Tap the lit hex to send Tam forward."
run 1
)");
  }

  std::string Size() const { return Format("{0}x{1}", GetParam().first, GetParam().second); }

  engine::Driver game{
      {.install = InstallApplication, .start = StartGame, .width = GetParam().first, .height = GetParam().second}};
};

// The Frost Lord's dragon stands before him: it is no wider than its hex and reaches no further into the hex above
// than the old guard reach into theirs, so that he is seen standing on his hex behind it.
TEST_P(FirstBattleLookTest, TheDragonLeavesTheFrostLordInSightOnTheHexBehindIt) {
  TakePicture(game, "first_battle_lesson_" + Size());
  engine::Engine& screen = game.GetEngine();
  const Weak<BattleManager> manager = screen.Scenes().FindFirst<BattleManager>();
  ASSERT_TRUE(manager);
  const engine::Viewport& viewport = screen.GetViewport();
  const HexMapVisuals& map = *manager->MapVisuals();
  // How far a figure reaches above the middle of its hex, where it stands.
  const auto reach = [&](const HeroVisuals& view, const Rect& figure) {
    return figure.max.y - viewport.ToScreen(map.TileAt(*view.GetCharacter()->mapPosition)->Object().WorldPosition()).y;
  };
  float guardsReach = 0;
  Weak<HeroVisuals> dragon;
  for (const Weak<HeroVisuals>& view : manager->Heroes()->AllViews()) {
    if (view->GetCharacter()->DisplayName() == "Vorrax") dragon = view;
    if (manager->BattleInstance()->IsPlayerHero(*view->GetCharacter()))
      guardsReach = std::max(guardsReach, reach(*view, FigureRect(screen, *view)));
  }
  ASSERT_TRUE(dragon);
  ASSERT_GT(guardsReach, 0);
  const Rect figure = FigureRect(screen, *dragon);
  const float hexWidth = viewport.ToScreen({0.8f, 0}).x - viewport.ToScreen({-0.8f, 0}).x;
  EXPECT_LE(figure.Size().x, hexWidth);
  EXPECT_LE(reach(*dragon, figure), guardsReach);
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
