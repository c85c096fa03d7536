#include <gmock/gmock.h>

#include "core/build_paths.h"
#include "core/collections/list_functions.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/editing/map_source.h"
#include "game/maps/editing/stage_check.h"
#include "game/maps/editing/stage_markers.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "platform/files.h"
#include "support/drawn_map.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using Ground = OverworldTerrainBaseType;

std::string Legend() { return *Files::Read(BuildPaths::ContentDir() / "maps" / "legend.txt"); }

void ExpectSameMap(const OverworldMapData& written, const OverworldMapData& original) {
  EXPECT_EQ(written.mapDisplayName, original.mapDisplayName);
  EXPECT_EQ(written.battleScenery, original.battleScenery);
  EXPECT_EQ(written.fullyVisibleToPlayer, original.fullyVisibleToPlayer);
  EXPECT_EQ(written.connections, original.connections);
  EXPECT_EQ(written.mapEntrance, original.mapEntrance);
  ASSERT_EQ(written.rows, original.rows);
  ASSERT_EQ(written.cols, original.cols);
  for (size_t index = 0; index < original.tiles.size(); ++index) {
    ASSERT_TRUE(*written.tiles[index] == *original.tiles[index]) << original.tiles[index]->location.ToString();
    EXPECT_EQ(written.tiles[index]->tileName, original.tiles[index]->tileName);
  }
  ASSERT_EQ(written.vehicles.size(), original.vehicles.size());
  for (size_t index = 0; index < original.vehicles.size(); ++index)
    EXPECT_EQ(written.vehicles[index]->spawnLocation, original.vehicles[index]->spawnLocation);
  ASSERT_EQ(written.reserveSpots.size(), original.reserveSpots.size());
  for (size_t index = 0; index < original.reserveSpots.size(); ++index) {
    EXPECT_EQ(written.reserveSpots[index].location, original.reserveSpots[index].location);
    EXPECT_EQ(written.reserveSpots[index].rescuedId, original.reserveSpots[index].rescuedId);
    EXPECT_EQ(written.reserveSpots[index].maxRescuesAtThisLocation,
              original.reserveSpots[index].maxRescuesAtThisLocation);
  }
  ASSERT_EQ(written.mapLinks.size(), original.mapLinks.size());
  for (size_t index = 0; index < original.mapLinks.size(); ++index) {
    EXPECT_EQ(written.mapLinks[index].toLocation, original.mapLinks[index].toLocation);
    EXPECT_EQ(written.mapLinks[index].isEntryLocation, original.mapLinks[index].isEntryLocation);
    EXPECT_EQ(written.mapLinks[index].toLocationVehicleNumber, original.mapLinks[index].toLocationVehicleNumber);
  }
}

// Every authored map, read by the editor and written again, is the same map to the game, down to the picture on
// each tile and the borders between its grounds.
TEST(MapSourceTest, EveryShippedMapIsWrittenBackAsTheSameMap) {
  const ContentStore content(BuildPaths::ContentDir());
  const std::string legend = Legend();
  for (const int32_t mapId : MapFile::AllMapIds(content)) {
    SCOPED_TRACE(mapId);
    const std::string text = *Files::Read(content.Root() / "maps" / ("map_" + std::to_string(mapId) + ".txt"));
    const std::string written = MapSource::Read(mapId, legend, text).Write(legend);
    ExpectSameMap(*MapFile::Parse(mapId, legend, written), *MapFile::Load(content, mapId));
    // And writing is settled: the second time gives the same text.
    EXPECT_EQ(MapSource::Read(mapId, legend, written).Write(legend), written);
  }
}

// What no legend symbol says gets a symbol of the map's own; a range of the legend stands for the picture that the
// game would draw on that tile, and any other picture is said of the tile.
TEST(MapSourceTest, TilesThatTheLegendCannotSayGetSymbolsOfTheMapsOwn) {
  const std::string legend = Legend();
  MapSource source = MapSource::Empty(70, 3, 4);
  source.map->mapDisplayName = "Test Fields";
  OverworldStaticTileData& sandyInn = *source.map->tiles[1];
  sandyInn.baseType = Ground::Sand;
  sandyInn.tileStructure = OverworldObject::Inn;
  source.map->tiles[2]->baseType = Ground::Water;
  source.map->tiles[5]->overlays.push_back({.type = OverworldTerrainOverlayType::Blocking, .subType = 2});
  source.map->tiles[6]->manuallyBlocked = true;
  source.map->mapEntrance = source.map->tiles[4]->location;
  source.hasEntrance = true;

  const std::string text = source.Write(legend);
  EXPECT_THAT(text, HasSubstr("name Test Fields\n"));
  EXPECT_THAT(text, HasSubstr("symbol 0 ground:Sand structure:Inn\n"));
  EXPECT_THAT(text, HasSubstr("grid\n.0~.\n@"));
  const Ref<OverworldMapData> read = MapFile::Parse(70, legend, text);
  EXPECT_EQ(read->tiles[1]->tileStructure, OverworldObject::Inn);
  EXPECT_EQ(read->tiles[1]->baseType, Ground::Sand);
  EXPECT_EQ(read->tiles[5]->overlays.front().subType, 2);
  EXPECT_TRUE(read->tiles[6]->manuallyBlocked);
  EXPECT_EQ(read->mapEntrance, (OverworldLocation{1, 0, 70}));
  EXPECT_THROW(MapSource::Empty(70, 2, 40), std::invalid_argument);
}

// With every character spoken for, the rest is said tile by tile, and the map still reads the same.
TEST(MapSourceTest, AMapOfManyKindsOfTileRunsOutOfSymbolsAndStillReadsTheSame) {
  const std::string legend = Legend();
  MapSource source = MapSource::Empty(71, 10, 10);
  for (size_t index = 0; index < source.map->tiles.size(); ++index) {
    source.map->tiles[index]->overlays.push_back(
        {.type = OverworldTerrainOverlayType::Decorations, .subType = static_cast<int32_t>(index % 90) + 10});
  }
  const std::string text = source.Write(legend);
  EXPECT_THAT(text, HasSubstr("\nat "));
  const Ref<OverworldMapData> read = MapFile::Parse(71, legend, text);
  for (size_t index = 0; index < source.map->tiles.size(); ++index)
    EXPECT_EQ(read->tiles[index]->overlays.front().subType, source.map->tiles[index]->overlays.front().subType);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A stage's file keeps all that the markers do not say: moving the start and adding a treasure changes those two
// places alone, and a marker taken away leaves the file.
TEST(StageMarkersTest, WritingAStageChangesOnlyWhatTheMarkersSay) {
  const std::string text = *Files::Read(BuildPaths::ContentDir() / "data/stages/story/0-1.json");
  StageMarkers stage = StageMarkers::Read(text);
  ASSERT_TRUE(stage.Find(StageMarkerKind::Start));
  const OverworldLocation enemy = stage.markers.at(2).location;
  stage.Place(StageMarkerKind::Start, {}, {3, 2, 1});
  stage.Place(StageMarkerKind::Treasure, "Arrive", {4, 4, 1});
  EXPECT_TRUE(stage.RemoveAt("Arrive", enemy));

  const StageMarkers written = StageMarkers::Read(stage.Write());
  EXPECT_EQ(written.Find(StageMarkerKind::Start)->location, (OverworldLocation{3, 2, 1}));
  EXPECT_FALSE(Exists(written.markers, [&](const StageMarker& marker) {
    return marker.questStateId == "Arrive" && marker.location == enemy;
  }));
  EXPECT_TRUE(Exists(written.markers, [](const StageMarker& marker) {
    return marker.kind == StageMarkerKind::Treasure && marker.location == OverworldLocation{4, 4, 1};
  }));
  EXPECT_EQ(written.stateLabels, stage.stateLabels);
  // A new state takes a label that no state has, and its goals go into it.
  const std::string added = stage.AddState();
  EXPECT_EQ(added, "State 3");
  stage.Place(StageMarkerKind::Goal, added, {2, 2, 1});
  const StageMarkers again = StageMarkers::Read(stage.Write());
  EXPECT_EQ(again.stateLabels.back(), "State 3");
  EXPECT_TRUE(Exists(again.markers, [&](const StageMarker& marker) {
    return marker.kind == StageMarkerKind::Goal && marker.questStateId == added;
  }));
  // The untouched records and texts are as they were.
  EXPECT_THAT(stage.Write(), HasSubstr("Drive them off before they reach the mill."));
  EXPECT_THROW(StageMarkers::Read("{\"title\": \"no states\"}"), ContentError);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A goal behind water is out of reach, a structure is reached from beside it, and a stage with no goal or no exit
// on the map says so.
TEST(StageCheckTest, AStageSaysWhatKeepsItFromBeingPlayed) {
  const Ref<OverworldMap> map = DrawMap(R"(
    grid
    ..~.
    .I~.
    ..~.
  )");
  StageData stage;
  stage.startLocation = At(0, 0);
  stage.exitLocation = At(2, 1);
  auto state = MakeRef<StageState>();
  state->label = "Arrive";
  state->victoryConditions = {{At(1, 1), StageConditionType::VisitTile}};
  stage.stageStates = {state};
  EXPECT_THAT(StageCheck::Problems(*map, stage), testing::IsEmpty());

  state->victoryConditions.push_back({At(0, 3), StageConditionType::VisitTile});
  stage.exitLocation = At(5, 5);
  EXPECT_THAT(StageCheck::Problems(*map, stage),
              testing::ElementsAre("The stage has no exit on the map.", "There is no way to the goal 0,3 of Arrive."));
  state->victoryConditions.clear();
  EXPECT_THAT(StageCheck::Problems(*map, stage), testing::Contains("The state Arrive has no goal."));
}

}  // namespace
}  // namespace velmora
