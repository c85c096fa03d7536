#include <gmock/gmock.h>

#include <sstream>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {
namespace {

// A new player opens the first stage from the episode map and plays it with taps on the map, as far along the way to
// the stage's next goal as the screen shows, fighting whatever stands in the way, until the stage is won.
class FirstStageJourney : public testing::Test {
 protected:
  void Script(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    try {
      driver.RunScript(script, output);
      if (std::getenv("JOURNEY_LOG")) std::cerr << output.str();
    } catch (const engine::DriverFailure& failure) {
      FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }

  Weak<engine::Scene> Explore() {
    return driver.GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME);
  }
  OverworldMapTilesManager& Tiles() { return *Explore()->Root().Find("map")->Get<OverworldMapTilesManager>(); }
  Player& Party() { return *driver.GetContainer().Resolve<ExploreSceneMessage>().input->player; }

  // Where the tile is on the screen, counted from the top left as the driver counts, if it is on the screen.
  std::optional<Vector2> OnScreen(const OverworldLocation& location) {
    const auto& viewport = driver.GetEngine().GetViewport();
    const Vector2 screen = viewport.ToScreen(*Tiles().GetPositionByLocation(location));
    const Vector2 size = viewport.Size();
    // Clear of the title above and the buttons below.
    if (screen.x < 40 || screen.x > size.x - 40 || screen.y < 200 || screen.y > size.y - 260) return std::nullopt;
    return Vector2{screen.x, size.y - screen.y};
  }

  // One tap towards the goal: on the farthest open tile of the way that the screen shows.
  bool TapTowards(const OverworldLocation& goal) {
    const Ref<OverworldMap>& map = Tiles().CurrentMap();
    PathOptions options;
    options.includeHiddenTiles = true;
    const std::vector<OverworldLocation> way = map->GetPath(Party().GetOverworldLocation(), goal, options);
    for (auto step = way.rbegin(); step != way.rend(); ++step) {
      const auto tile = map->TryGetTile(*step);
      if (!tile || !tile->IsVisible()) continue;
      if (const auto point = OnScreen(*step)) {
        driver.TapAt(*point);
        return true;
      }
    }
    return false;
  }

  engine::Driver driver{{.install = InstallApplication, .start = StartGame}};
};

TEST_F(FirstStageJourney, ANewPlayerWalksThroughTheFogToTheScoutsFleesOnceAndThenFightsThem) {
  Script(R"(
wait "New Game"
tap "New Game"
wait "Choose"
tap Wren/selectButton
wait HomeScene/homeCanvas 10
run 1
tap stage1/button
tap "Explore"
wait "Skip"
tap "Skip"
gone "Skip"
wait questArrow
)");
  const OverworldLocation start = Party().GetOverworldLocation();
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  ASSERT_FALSE(Tiles().CurrentMap()->TryGetTile(scouts)->IsVisible());
  const auto walkToTheScouts = [&] {
    for (int tap = 0; tap < 20 && !driver.Sees("\"FIGHT\""); ++tap) {
      ASSERT_TRUE(TapTowards(scouts)) << driver.Look();
      driver.Run(2);
    }
    ASSERT_TRUE(driver.Sees("\"FIGHT\""));
  };
  walkToTheScouts();
  // The way there lifted the fog from them, and the party stands beside them.
  EXPECT_TRUE(Tiles().CurrentMap()->TryGetTile(scouts)->IsVisible());
  const OverworldLocation beside = Party().GetOverworldLocation();
  EXPECT_NE(beside, start);
  EXPECT_EQ(beside.Distance(scouts), 1);

  // Fleeing leaves the party on the same map, a step back, with the scouts still to beat.
  Script("tap \"RUN\"\ngone \"FIGHT\"\nrun 2\n");
  ASSERT_TRUE(Explore());
  EXPECT_FALSE(driver.Sees("BattleScene"));
  EXPECT_EQ(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditionsLeft(), 1);

  walkToTheScouts();
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  EXPECT_TRUE(Explore());
}

}  // namespace
}  // namespace velmora
