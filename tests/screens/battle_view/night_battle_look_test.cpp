#include <gmock/gmock.h>

#include <string>

#include "app/game_setup.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/journey_driver.h"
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
  TakePicture(game, "night_battle_watchtower");
}

TEST(NightBattleLookTest, ABattleByDayIsInDaylight) {
  engine::Driver game{{.install = InstallApplication, .start = StartGame, .width = 750, .height = 1334}};
  OpenTheFirstBattlesLesson(game);
  const Color day = SceneryLight(game);
  EXPECT_EQ(day.r, 1);
  EXPECT_EQ(day.b, 1);
}

}  // namespace
}  // namespace velmora
