#include <gmock/gmock.h>

#include <filesystem>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/editing/map_workspace.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr char EDITOR_SCENE[] = "MapEditor";
constexpr int32_t NEW_MAP_ID = MapWorkspace::LAST_RESERVED_MAP_ID + 1;

void OpenMapEditor(Container& container) {
  container.Start();
  container.Resolve<engine::SceneManager>().Load(EDITOR_SCENE);
}

class MapEditorJourney : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    fs::create_directories(work);
    const auto install = [work = work](Container& container) {
      InstallApplication(container);
      Settings::Set(MapWorkspace::FOLDER_SETTING, work.string());
    };
    driver.emplace(engine::DriverOptions{
        .install = install, .start = OpenMapEditor, .width = GetParam().first, .height = GetParam().second});
    driver->Wait("\"New map\"");
  }

  void TearDown() override {
    driver.reset();
    fs::remove_all(work);
  }

  // A finger on a tile of the map that the scene shows, wherever its camera stands: on its middle, unless the explore
  // HUD hides that.
  void TapTile(const std::string& sceneName, int32_t row, int32_t col) {
    const auto scene = driver->GetEngine().Scenes().Find(sceneName);
    ASSERT_TRUE(scene) << sceneName << " is not loaded";
    const auto tiles = scene->Root().GetInChildren<OverworldMapTilesManager>();
    const auto camera = scene->Root().GetInChildren<engine::Camera>();
    ASSERT_TRUE(tiles && camera);
    const auto world = tiles->GetPositionByLocation({row, col, NEW_MAP_ID});
    const auto bounds = tiles->GetBoundsByLocation({row, col, NEW_MAP_ID});
    ASSERT_TRUE(world && bounds);
    // The screen counts upwards, a finger from the top. Where the HUD's panel or bar hides the tile's middle, the
    // finger goes to a part of it that shows, as a player's would.
    const float height = camera->WorldToScreen(bounds->max).y - camera->WorldToScreen(bounds->min).y;
    for (const float share : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f}) {
      const Vector2 screen = camera->WorldToScreen(*world) + Vector2{0, share * height};
      const Vector2 finger{screen.x, driver->GetEngine().GetViewport().Size().y - screen.y};
      const Weak<SceneObject> hit = driver->GetEngine().GetInput().ObjectAt(finger);
      if (sceneName == "ExploreScene" && hit && hit->GetInParents<engine::Canvas>()) continue;
      driver->TapAt(finger);
      driver->Run(0.3);
      return;
    }
    FAIL() << "tile " << row << "," << col << " lies under the HUD";
  }

  void Brush(const std::string& name) {
    const std::string target = "\"" + name + "\"";
    // The palette scrolls down, and back up, to the brush.
    for (int scrolls = 0; scrolls < 16 && !driver->Sees(target); ++scrolls)
      driver->Drag("MapEditor/editorCanvas/palettePanel/palette", {0, scrolls < 8 ? -240.0f : 240.0f});
    driver->Tap(target);
  }

  std::string Picture(const std::string& name) const {
    return "map_editor_" + name + "_" + std::to_string(GetParam().first);
  }

  fs::path work = fs::temp_directory_path() / ("velmora-maps-" + std::to_string(getpid()));
  std::optional<engine::Driver> driver;
};

// An author makes a map from nothing: a beach and a road, trees and an inn, the party's start, a treasure to find, a
// place that ends the stage and the way out. Saved, the map is one that the game reads, and the stage is played on
// it in the explore scene, from the start to the way out, and the editor says it was won.
TEST_P(MapEditorJourney, AMapMadeFromNothingIsSavedAndPlayedAsAStage) {
  TakePicture(*driver, Picture("empty"));
  driver->Tap("\"New map\"");
  driver->Wait("\"A new map 33, not saved yet.\"");
  Brush("Sand");
  for (int32_t col = 0; col < 7; ++col) TapTile(EDITOR_SCENE, 8, col);
  Brush("Road");
  for (int32_t row = 2; row < 8; ++row) TapTile(EDITOR_SCENE, row, 3);
  Brush("Trees");
  for (int32_t row = 0; row < 8; ++row) TapTile(EDITOR_SCENE, row, 6);
  Brush("Inn");
  TapTile(EDITOR_SCENE, 4, 1);
  Brush("Start");
  TapTile(EDITOR_SCENE, 1, 3);
  // Checked before it has a goal or a way out, the stage says so.
  driver->Tap("\"Check\"");
  driver->Wait("\"The stage has no exit on the map. The state Arrive has no goal.\"");
  Brush("Treasure");
  TapTile(EDITOR_SCENE, 5, 4);
  Brush("Goal");
  TapTile(EDITOR_SCENE, 5, 4);
  // A second state, with a goal of its own by the inn.
  Brush("New state");
  driver->Wait("\"State: State 2\"");
  Brush("Goal");
  TapTile(EDITOR_SCENE, 3, 1);
  Brush("Exit");
  TapTile(EDITOR_SCENE, 7, 3);
  driver->Tap("\"Check\"");
  driver->Wait("\"The stage holds together.\"");
  TakePicture(*driver, Picture("painted"));
  driver->Tap("\"Save\"");
  driver->Wait("\"Saved map_33.txt and data/stages/editor/map_33.json.\"");
  driver->Wait("\"Done\"");
  driver->Run(0.3);
  TakePicture(*driver, Picture("saved"));

  // The files are the game's own kind: the map reads as content does, and the stage's places lie on it, in reach.
  const ContentStore content(BuildPaths::ContentDir());
  const MapWorkspace workspace(content.Root(), work);
  const auto text = Files::Read(workspace.MapFileOf(NEW_MAP_ID));
  ASSERT_TRUE(text);
  const auto map = MakeRef<OverworldMap>(MapFile::Parse(NEW_MAP_ID, workspace.Legend(), *text));
  EXPECT_EQ(map->TileAt(8, 2)->StaticData()->baseType, OverworldTerrainBaseType::Sand);
  EXPECT_EQ(map->TileAt(4, 1)->StaticData()->tileStructure, OverworldObject::Inn);
  EXPECT_TRUE(map->TileAt(3, 6)->IsBlocked());
  const Ref<StageData> stage = ContentStore(work).Load<StageData>("data/stages/editor/map_33");
  EXPECT_EQ(stage->mapId, NEW_MAP_ID);
  EXPECT_EQ(stage->startLocation, (OverworldLocation{1, 3, NEW_MAP_ID}));
  EXPECT_EQ(stage->exitLocation, (OverworldLocation{7, 3, NEW_MAP_ID}));
  ASSERT_EQ(stage->stageStates.size(), 2u);
  EXPECT_EQ(stage->stageStates.back()->victoryConditions.front().location, (OverworldLocation{3, 1, NEW_MAP_ID}));
  const StageState& state = *stage->stageStates.front();
  ASSERT_EQ(state.victoryConditions.size(), 1u);
  EXPECT_EQ(state.victoryConditions.front().type, StageConditionType::VisitTile);
  const PathOptions walk{.ignoreCharacters = true, .includeHiddenTiles = true};
  EXPECT_FALSE(map->GetPath(stage->startLocation, state.victoryConditions.front().location, walk).empty());
  EXPECT_FALSE(map->GetPath(stage->startLocation, stage->exitLocation, walk).empty());

  driver->Tap("\"Play\"");
  driver->Wait("ExploreScene", 30);
  driver->Wait("\"Map 33\"", 10);
  driver->Run(2);
  TakePicture(*driver, Picture("played"));
  TapTile("ExploreScene", 5, 4);
  driver->Run(4);
  TapTile("ExploreScene", 3, 1);
  driver->Run(4);
  TapTile("ExploreScene", 7, 3);
  driver->Run(4);
  driver->Wait("MapEditor", 30);
  driver->Wait("\"The stage was won.\"", 10);
  TakePicture(*driver, Picture("won"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapEditorJourney, testing::Values(std::pair{750, 1334}, std::pair{375, 667}));

}  // namespace
}  // namespace velmora
