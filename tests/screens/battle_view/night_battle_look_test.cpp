#include <gmock/gmock.h>

#include <string>

#include "app/game_setup.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/journey_driver.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "support/first_battle.h"
#include "support/look_windows.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The colours of the scenery behind a battle, as the player sees them.
Color SceneryLight(engine::Driver& game) {
  const Weak<BattleManager> manager = game.GetEngine().Scenes().FindFirst<BattleManager>();
  EXPECT_TRUE(manager);
  if (!manager) return {};
  const Weak<SceneObject> background = manager->Object().GetScene().Root().Find("background");
  EXPECT_TRUE(background && background->Get<SpriteRenderer>());
  return background ? background->Get<SpriteRenderer>()->GetColor() : Color{};
}

// The colours of the board's ground and of what stands on it, taken from every hex of the board: the darkest of each.
struct BoardLight {
  Color ground = Color::WHITE;
  Color standing = Color::WHITE;
  int32_t hexes = 0;
  int32_t standingPictures = 0;
};

BoardLight BoardLightOf(engine::Driver& game) {
  BoardLight light;
  const auto darker = [](Color& kept, Color seen) {
    if (seen.r + seen.g + seen.b < kept.r + kept.g + kept.b) kept = seen;
  };
  for (const auto& tile : game.GetEngine().Scenes().FindAll<TileVisuals>()) {
    ++light.hexes;
    if (const Weak<SceneObject> ground = tile->Object().Find("ground"); ground && ground->Get<SpriteRenderer>())
      darker(light.ground, ground->Get<SpriteRenderer>()->GetColor());
    if (const auto object = tile->TileObject(); object && object->Holder()) {
      for (const auto& renderer : object->Holder()->GetAllInChildren<SpriteRenderer>()) {
        ++light.standingPictures;
        darker(light.standing, renderer->GetColor());
      }
    }
  }
  return light;
}

// The battles' light at every shape of window that a look is checked at.
class NightBattleLookTest : public testing::TestWithParam<std::pair<int, int>> {};

// The old watchtower, the prologue's third stage, is played by night: the boar met on its road is fought under the
// night that lies over the stage's map, where the battle stood in broad daylight. The first stage, played by day,
// keeps the daylight, as does the burning village's battle before it.
TEST_P(NightBattleLookTest, AStagePlayedByNightIsFoughtUnderItsNight) {
  // On the journeys' morning, which the road to the boar is played on: its taps are the phone's, and the window takes
  // its shape once the battle is on, as a desktop window is resized.
  engine::Driver game{{.install = InstallApplication, .start = StartGame, .now = JourneysMorning()}};
  PlayScript(game, "include to_the_boar.drive\nwait \"FIGHT\"\ntap \"FIGHT\"\nwait BattleScene/hud 20\n");
  game.GetEngine().GetViewport().SetPixelSize(GetParam().first, GetParam().second);
  game.Run(1);
  const Color night = SceneryLight(game);
  EXPECT_LT(night.r, 0.6f);
  EXPECT_LT(night.g, 0.6f);
  EXPECT_GT(night.b, night.r) << "the night is blue";
  // The board lies in the same night, its trees and stones with it, where it stood in daylight on the dark scenery.
  const BoardLight board = BoardLightOf(game);
  ASSERT_GT(board.hexes, 0);
  ASSERT_GT(board.standingPictures, 0) << "the boar's road has trees and stones";
  EXPECT_EQ(board.ground.r, night.r);
  EXPECT_EQ(board.ground.b, night.b);
  EXPECT_LT(board.standing.r, 0.6f);
  TakePicture(game,
              "night_battle_watchtower_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

TEST_P(NightBattleLookTest, ABattleByDayIsInDaylight) {
  engine::Driver game{
      {.install = InstallApplication, .start = StartGame, .width = GetParam().first, .height = GetParam().second}};
  OpenTheFirstBattlesLesson(game);
  const Color day = SceneryLight(game);
  EXPECT_EQ(day.r, 1);
  EXPECT_EQ(day.b, 1);
  const BoardLight board = BoardLightOf(game);
  ASSERT_GT(board.hexes, 0);
  EXPECT_EQ(board.ground.r, 1);
  EXPECT_EQ(board.ground.b, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, NightBattleLookTest, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
