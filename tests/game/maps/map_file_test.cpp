/*
 * Turns map text into game data and checks the result, the refusals and the map service built on
 * top of them. Small maps are written inline and pass through DrawMap, while the shipped ones pass
 * through a ContentStore and MapFile. A fault in the text is thrown as a ContentError by the
 * parser, but the map service answers with no map and reports the fault, which TakeErrors
 * collects. Tests that replace or fill a service change state that the following calls of the same
 * test depend on.
 */
#include <gmock/gmock.h>

#include "game/data/content/content_store.h"
#include "game/maps/i_map_service.h"
#include "game/maps/map_service.h"
#include "game/maps/overworld/overworld_tile.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/drawn_map.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ground = OverworldTerrainBaseType;
using MapFileTest = TestGame;
using Borders = std::vector<std::pair<int32_t, int32_t>>;

// Keeps the order in which the overlays lie on the tile, so the comparisons below check that order
// as well as the borders themselves.
Borders BordersOf(const OverworldTile& tile) {
  Borders borders;
  for (const auto& overlay : tile.StaticData()->overlays) {
    if (overlay.type == OverworldTerrainOverlayType::Connection)
      borders.emplace_back(overlay.subType, overlay.rotation);
  }
  return borders;
}

TEST_F(MapFileTest, StatementsAndSymbolsDescribeTheMap) {
  const auto map = DrawMap(R"(
    name Cold Bay
    scenery Ice
    ground Snow
    water HolyWater
    symbol 1 rescued:7/2
    at 0,1 ground:Sand blocked
    label 0,2 The Last Inn
    link 1,0 3,4:9 entry vehicle:1
    grid
    @.IT
    1S#~)");
  const OverworldMapData& data = *map->MapData();
  EXPECT_EQ(std::tuple(data.mapDisplayName, data.battleScenery, data.rows, data.cols),
            std::tuple("Cold Bay", BattleScenery::Ice, 2, 4));
  EXPECT_EQ(data.mapEntrance, At(0, 0));
  // Tiles are stored row by row, so with four columns row 1, column 3 is index 1 * 4 + 3 = 7, the
  // ~ at the end of the grid.
  EXPECT_EQ(data.tiles[0]->baseType, Ground::Snow);
  // The at statement wins over the map's own ground: 0,1 is Sand while its neighbour 0,0 stays
  // Snow.
  EXPECT_EQ(data.tiles[1]->baseType, Ground::Sand);
  EXPECT_EQ(data.tiles[7]->baseType, Ground::HolyWater);
  EXPECT_TRUE(map->TileAt(0, 1)->IsBlocked());
  EXPECT_TRUE(map->TileAt(0, 3)->IsBlocked());
  EXPECT_EQ(map->GetTile(map->FindStructure(OverworldObject::Inn))->StaticData()->tileName, "The Last Inn");
  EXPECT_EQ(data.vehicles.at(0)->spawnLocation, At(1, 1));
  EXPECT_EQ(std::pair(data.reserveSpots.at(0).rescuedId, data.reserveSpots[0].maxRescuesAtThisLocation),
            std::pair(7, 2));
  // The link runs from tile 1,0 here to 3,4 on map 9. FindLinkToMap gives the near end, or Zero
  // when no link leads to that map, and FindEntryLinkToMap gives the far end.
  EXPECT_EQ(map->FindLinkToMap(9), At(1, 0));
  EXPECT_EQ(map->FindLinkToMap(8), OverworldLocation::Zero);
  EXPECT_EQ(map->FindEntryLinkToMap(), OverworldLocation(3, 4, 9));
}

TEST_F(MapFileTest, AMistakeIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"grid\n..\n.", "map_40.txt:3: the row has 1 tiles"},
      {"grid\n.Z", "map_40.txt:2: 'Z' is not in the legend"},
      {"ground Lava\ngrid\n.", ":1: 'Lava' is not one of"},
      {"at 0,1 blocked\ngrid\n.", ":1: 0,1 is not on the map"},
      {"at 0,-1 blocked\ngrid\n.", ":1: '-1' is not a number"},
      {"symbol Z shiny\ngrid\nZ", ":1: 'shiny' is not a term"},
      {"scenery\ngrid\n.", ":1: 'scenery' needs more"},
      {"name Nowhere", "there is no grid"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_THAT([&] { DrawMap(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
}

TEST_F(MapFileTest, EveryShippedMapLoads) {
  const ContentStore shipped(BuildPaths::ContentDir());
  for (const int32_t id : MapFile::AllMapIds(shipped)) EXPECT_NO_THROW(MapFile::Load(shipped, id)) << id;
  EXPECT_THAT(MapFile::AllMapIds(Get<ContentStore>()), testing::Contains(1));
}

TEST_F(MapFileTest, ADamagedMapIsNoMapAndItsReportNamesTheFileAndLine) {
  const std::filesystem::path root = Folders::Data() / "content";
  std::filesystem::create_directories(root / "maps");
  std::filesystem::copy_file(Get<ContentStore>().Root() / "maps" / "legend.txt", root / "maps" / "legend.txt");
  Files::WriteAtomically(root / "maps" / "map_77.txt", "name Broken\ngrid\n..\n.Z").OrThrow();
  // The store goes first, so that the map service made next works with the damaged content.
  Replace<ContentStore, ContentStore>(root);
  auto& maps = Replace<IMapService, MapService>();

  EXPECT_FALSE(maps.LoadMapData(77));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("maps/map_77.txt:4: 'Z' is not in the legend")));
}

TEST_F(MapFileTest, AGeneratedMapHidesTheAuthoredOneUntilItIsPurged) {
  auto& maps = Get<IMapService>();
  const auto authored = maps.LoadMapData(1);
  EXPECT_EQ(authored->mapDisplayName, "Meadow");
  // This map has the same id, 1, as the authored one but two rows and two columns, so the row
  // count tells which of them is served.
  maps.SetGeneratedMapData(MakeRef<OverworldMapData>(1, 2, 2, Ground::Sand));
  EXPECT_EQ(maps.LoadMapData(1)->rows, 2);
  maps.PurgeGeneratedMaps();
  EXPECT_EQ(maps.LoadMapData(1), authored);

  // Two failed loads of the same id leave a single report.
  EXPECT_FALSE(maps.LoadMapData(99));
  EXPECT_FALSE(maps.LoadMapData(99));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Map with id 99 failed loading: maps/map_99.txt")));
}

TEST_F(MapFileTest, AHigherGroundDrawsItsBorderOnTheLowerOne) {
  // The middle tile of each grid is examined. Higher ground on one side gives 5, on two adjoining
  // sides 6, on three 7 and on all four 8, turned to fit: north 0, west 90, south 180, east 270.
  // Opposite sides give two separate 5s. A corner gives 9 unless a side next to it is higher too,
  // as in the fifth case, where the north side covers the corner. The last grid has the higher
  // ground in the middle, which gets no border.
  const std::pair<std::string, Borders> cases[] = {
      {"...\n..:\n...", {{5, 270}}}, {".:.\n...\n.:.", {{5, 180}, {5, 0}}}, {"...\n:.:\n...", {{5, 90}, {5, 270}}},
      {":..\n...\n...", {{9, 90}}},  {"::.\n...\n...", {{5, 0}}},           {"..:\n:..\n.:.", {{9, 0}, {6, 90}}},
      {".:.\n..:\n...", {{6, 270}}}, {".:.\n..:\n.:.", {{7, 0}}},           {":::\n:.:\n:::", {{8, 0}}},
      {"...\n.:.\n...", {}},
  };
  for (const auto& [grid, borders] : cases)
    EXPECT_EQ(BordersOf(*DrawMap("layers Grass Sand\ngrid\n" + grid)->TileAt(1, 1)), borders) << grid;
  // The pair of grounds chooses the picture: grass east of a canal gives 50 instead of 5, with the
  // same turn of 270.
  EXPECT_EQ(BordersOf(*DrawMap("layers WaterCanal Grass\nwater WaterCanal\ngrid\n~.")->TileAt(0, 0)),
            (Borders{{50, 270}}));
}

}  // namespace
}  // namespace velmora
