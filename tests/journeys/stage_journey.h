#pragma once
#include <gmock/gmock.h>

#include <string>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/session/game_flow.h"
#include "journeys/journey_driver.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

// The real game played with taps: on the map, as far along the way to the stage's next goal as the screen shows.
class StageJourney : public testing::Test {
 protected:
  void Script(const std::string& lines) { PlayScript(driver, lines); }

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

  StageJourney() : StageJourney({.install = InstallApplication, .start = StartGame}) {}
  // A journey from elsewhere than a new game, such as a stored save.
  explicit StageJourney(engine::DriverOptions options) : driver(std::move(options)) {}

  engine::Driver driver;

  // A new game with this first hero chosen, at home.
  void StartNewGame(const std::string& hero = "Wren") {
    Script(R"(
wait "New Game"
tap "New Game"
include first_battle.drive
wait "Choose"
)");
    Script("tap " + hero + "/selectButton\nwait HomeScene/homeCanvas 10\nrun 1\n");
  }

  // A new game whose player has taken on this many more heroes than Wren.
  void NewGameWithRecruits(int count) {
    StartNewGame();
    Player& me = *driver.GetContainer().Resolve<GameFlow>().LocalPlayer();
    int added = 0;
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (added == count) break;
      if (data->type != CharacterTypes::CharacterTypeHero || me.DoesPlayerKnowHero(data->id)) continue;
      if (me.AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true)) ++added;
    }
  }

  // From home into the first stage with a party chosen on the army screen, its story told.
  void SetOutChoosingHeroes() {
    Script(R"(
tap stage1/button
tap "Explore"
wait "Choose heroes"
wait "Start!"
tap "Start!"
gone "Choose heroes"
wait "Skip" 20
tap "Skip"
gone "Skip"
wait questArrow
)");
  }

  // From a new game into the first stage, its story told.
  void OpenTheFirstStage(const std::string& hero = "Wren") {
    StartNewGame(hero);
    Script(R"(
tap stage1/button
tap "Explore"
wait "Skip"
tap "Skip"
gone "Skip"
wait questArrow
)");
  }

  // From a new game to the first stage's scouts, with the fight offered.
  void WalkToTheFirstScouts(const std::string& hero = "Wren") {
    OpenTheFirstStage(hero);
    WalkTo(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first);
  }

  // Until the party stands where it is offered a fight.
  void WalkTo(const OverworldLocation& goal) {
    for (int tap = 0; tap < 20 && !driver.Sees("\"FIGHT\""); ++tap) {
      ASSERT_TRUE(TapTowards(goal)) << driver.Look();
      driver.Run(2);
    }
    ASSERT_TRUE(driver.Sees("\"FIGHT\""));
  }
};

}  // namespace velmora
