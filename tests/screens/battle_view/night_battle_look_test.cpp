#include <gmock/gmock.h>

#include <string>

#include "app/game_setup.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/journey_driver.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "support/first_battle.h"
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

// The old watchtower, the prologue's third stage, is played by night: the boar met on its road is fought under the
// night that lies over the stage's map, where the battle stood in broad daylight. The first stage, played by day,
// keeps the daylight, as does the burning village's battle before it.
TEST(NightBattleLookTest, AStagePlayedByNightIsFoughtUnderItsNight) {
  // On the journeys' morning, which the road to the boar is played on.
  engine::Driver game{{.install = InstallApplication, .start = StartGame, .now = JourneysMorning()}};
  PlayScript(game, "include to_the_boar.drive\nwait \"FIGHT\"\ntap \"FIGHT\"\nwait BattleScene/hud 20\nrun 1\n");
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
  TakePicture(game, "night_battle_watchtower");
}

TEST(NightBattleLookTest, ABattleByDayIsInDaylight) {
  engine::Driver game{{.install = InstallApplication, .start = StartGame, .width = 750, .height = 1334}};
  OpenTheFirstBattlesLesson(game);
  const Color day = SceneryLight(game);
  EXPECT_EQ(day.r, 1);
  EXPECT_EQ(day.b, 1);
  const BoardLight board = BoardLightOf(game);
  ASSERT_GT(board.hexes, 0);
  EXPECT_EQ(board.ground.r, 1);
  EXPECT_EQ(board.ground.b, 1);
}

}  // namespace
}  // namespace velmora
