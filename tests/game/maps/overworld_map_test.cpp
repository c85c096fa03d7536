/*
 * Plays through the behaviour of a map once it is loaded: who may pass, what tiles announce, what
 * is saved, where reserves stand and how paths are found. Maps come from DrawMap, where a short
 * grid shows the whole situation, or from OpenField, where size matters. Tests change tiles
 * through the map or directly in their static and dynamic data, then ask the same map again. Paths
 * leave out the starting tile and include the last one, so their size is the number of steps.
 */
#include <gmock/gmock.h>

#include "core/time/timestamps.h"
#include "game/data/heroes/character_data.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/paths/a_star_world_map_node.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/places/player_vehicle_data.h"
#include "game/save/player_data.h"
#include "support/drawn_map.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using OverworldMapTest = TestGame;

// The Fight intent is what sets this character apart from the reserves and rescued heroes; tests
// put it where a tile has to count as held by an enemy.
Ref<CharacterData> Enemy() {
  const auto enemy = MakeRef<CharacterData>(101, 1, 1, 0);
  enemy->intent = CharacterIntent::Fight;
  return enemy;
}

// The field has no fog, because a path search stops at hidden tiles unless told otherwise.
Ref<OverworldMap> OpenField(int32_t side) {
  const auto data = MakeRef<OverworldMapData>(DRAWN_MAP_ID, side, side, OverworldTerrainBaseType::Grass);
  data->fullyVisibleToPlayer = true;
  return MakeRef<OverworldMap>(data);
}

TEST_F(OverworldMapTest, GroundAndOverlaysDecideWhoMayPass) {
  const auto map = DrawMap("grid\n.=#~R%_");
  // Gives one letter per tile in grid order, so a whole row of answers is compared at once.
  const auto passable = [&](OverworldVehicleType vehicle) {
    std::string row;
    for (const auto& tile : map->AllTiles()) row += tile->IsTerrainPassable(vehicle) ? 'y' : 'n';
    return row;
  };
  EXPECT_EQ(passable(OverworldVehicleType::None), "yyynnnn");
  EXPECT_EQ(passable(OverworldVehicleType::Ship), "nnnynnn");
  // The tile at 0,4 cannot be walked on and is refused as a goal until a reward lies there, which
  // makes it a place worth walking up to.
  EXPECT_FALSE(map->IsGoalAllowed(At(0, 4)));
  map->SetRewardsForLocation(At(0, 4), MakeRef<PlayerReward>(RewardType::gold, 5));
  EXPECT_TRUE(map->IsGoalAllowed(At(0, 4)));
}

TEST_F(OverworldMapTest, ATileAnnouncesChangesAndOnlyChanges) {
  const auto tile = DrawMap("grid\n.")->TileAt(0, 0);
  std::string events;
  tile->onTileDataChanged.Add(tile.Get(), [&] { events += 'd'; });
  tile->onTileOwnerChanged.Add(tile.Get(), [&] { events += 'o'; });
  // Empties the log as it reads it, so each check sees just the events since the one before.
  const auto take = [&] { return std::exchange(events, {}); };

  tile->SetCharacters({Enemy()});
  EXPECT_EQ(take(), "dod");
  // None of these three changes anything: the tile is already hidden and without an owner, and the
  // copy has equal content. Data is thus compared by value, not by which object holds it.
  tile->SetVisible(false);
  tile->SetOwner("");
  tile->UpdateDynamicData(tile->DynamicData()->Copy());
  EXPECT_EQ(take(), "");
  // The second argument forces the announcement even though the data is equal.
  tile->UpdateDynamicData(tile->DynamicData()->Copy(), true);
  EXPECT_EQ(take(), "do");

  BattleRule other;
  other.type = BattleRuleType::Class;
  // Writing straight into the data announces nothing. The two lists then agree in length and first
  // rule and differ in the second, so a comparison that stopped early would miss the change.
  tile->DynamicData()->battleRules = {BattleRule(), BattleRule()};
  const auto changed = tile->DynamicData()->Copy();
  changed->battleRules[1] = other;
  tile->UpdateDynamicData(changed);
  EXPECT_EQ(take(), "do");

  // Data that names another tile is turned away: the tile keeps what it had and an error is
  // reported.
  const auto stray = changed->Copy();
  stray->location = At(3, 3);
  tile->UpdateDynamicData(stray);
  EXPECT_EQ(tile->DynamicData(), changed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("different location 0,0:40 -> 3,3:40")));
}

TEST_F(OverworldMapTest, TilesKnowTheirLinesOwnersItemsAndPictures) {
  Get<OverworldStructureStringsObject>().structureObjects = {{OverworldObject::Inn, {"Warm", "Full"}}};
  const auto map = DrawMap("grid\nIO");
  OverworldTile& inn = *map->TileAt(0, 0);
  // The lines are told in turn and start over after the last one, so the third call gives the
  // first line again.
  for (const char* line : {"Warm", "Full", "Warm"}) EXPECT_EQ(inn.GetSomethingToSayAboutStructure(), line);
  EXPECT_EQ(map->TileAt(0, 1)->GetSomethingToSayAboutStructure(), "Looks empty...");

  inn.SetOwner("localuserid");
  EXPECT_TRUE(inn.IsLocalPlayerOwner());
  // The owner's id is unchanged, yet on this map the tile no longer counts as the local player's.
  inn.UpdateTileLocation(MAP_ID_OASIS, 0, 0);
  EXPECT_FALSE(inn.IsLocalPlayerOwner());

  inn.DynamicData()->items = {
      // Timestamps are in milliseconds, so 90'000 more than now is 90 seconds. An item that is not
      // on the tile gives 0.
      MakeRef<OverworldTileItem>(OverworldTileItem{5, 1, ToTimestamp(clock.Now()) + 90'000, ""})};
  EXPECT_EQ(inn.SecondsToTileItemExpire(5), 90);
  EXPECT_EQ(inn.SecondsToTileItemExpire(6), 0);

  // For the gold mine, levels 0 and 10 share picture 0, and 11 is the first of these to show the
  // next one. Other structures have steps of their own: an inn of level 3 is already at 2.
  for (const auto [level, picture] : {std::pair(0, 0), {10, 0}, {11, 1}})
    EXPECT_EQ(OverworldTile::TileVisualLevel(OverworldObject::MineGold, level), picture);
  EXPECT_EQ(OverworldTile::TileVisualLevel(OverworldObject::Inn, 3), 2);
}

TEST_F(OverworldMapTest, TheNeighbourhoodIsABluntDiamondCutAtTheBorder) {
  const auto map = OpenField(15);
  // The shape is a diamond one step larger than the radius with its four tips cut off. For radius
  // 2 that is 25 - 4 = 21 tiles, and for radius 6 it is 113 - 4 = 109.
  for (const auto [radius, count] : {std::pair(0, 1), {1, 9}, {2, 21}, {6, 109}})
    EXPECT_THAT(map->GetAdjacentTiles(*map->TileAt(7, 7), radius), SizeIs(count));
  // In a corner of the map a 3 by 3 quarter remains, less its far corner: 9 - 1 = 8.
  EXPECT_THAT(map->GetAdjacentTiles(*map->TileAt(0, 14), 2), SizeIs(8));
  EXPECT_FALSE(map->IsTileAccessible(*map->TileAt(0, 3)));
  EXPECT_TRUE(map->IsTileAccessible(*map->TileAt(1, 3)));
}

TEST_F(OverworldMapTest, ContentAndFogSurviveBeingSavedAndLoaded) {
  const char* text = "grid\n.....";
  const auto map = DrawMap(text);
  map->SetCharactersForLocation(At(0, 4), {Enemy()});
  map->UpdateDiscoverableTiles(At(0, 0), 1);
  OverworldMap::DynamicTiles content;
  // The list starts with a tile of another map, which has to stay, and with 0,3 of this map, which
  // is still in fog and has to go. The tiles seen here, 0,0 and 0,1, are then added.
  std::vector<OverworldLocation> seen = {{1, 1, 2}, At(0, 3)};
  map->ExtractMapCurrentDataLists(content, seen);
  EXPECT_THAT(seen, ElementsAre(OverworldLocation(1, 1, 2), At(0, 0), At(0, 1)));

  const auto loaded = DrawMap(text);
  loaded->UpdateMapData(content, seen);
  // The enemy stood in fog when the map was saved, so content is kept for hidden tiles too.
  EXPECT_TRUE(loaded->TileAt(0, 4)->HasEnemies());
  EXPECT_TRUE(loaded->TileAt(0, 1)->IsVisible());
  EXPECT_FALSE(loaded->TileAt(0, 2)->IsVisible());
}

TEST_F(OverworldMapTest, ReservesAndRescuedHeroesFillTheirSpots) {
  const auto map = DrawMap("symbol 1 reserve\nsymbol 2 rescued:6\ngrid\n111122");
  map->SetCharactersForLocation(At(0, 1), {Enemy()});
  PlayerData player(std::vector<Ref<CharacterData>>{});
  // The heroes are added from position 6 down to 0, so filling the spots in list order would put
  // the wrong ones first.
  for (int32_t position = 6; position >= 0; --position) {
    player.characters.push_back(MakeRef<CharacterData>(1, 1, 1, 0));
    player.characters.back()->worldStatus = CharacterWorldStatus::Reserves;
    player.characters.back()->positionIndex = position;
  }
  player.knownHeroes = {MakeRef<KnownHeroData>(6, 1, false)};
  player.knownHeroes[0]->rescuedCount = 6;
  map->LoadPlayerReservesToMap(player);

  const auto crowd = [](const auto& tile) {
    return tile->HasCharacters() ? Count(tile->DynamicData()->characters) : 0;
  };
  // Seven reserves fill five places on the first spot, pass over the tile held by the enemy, and
  // leave two for the third and none for the fourth. Six rescued heroes split into 4 and 2.
  EXPECT_THAT(Select(map->AllTiles(), crowd), ElementsAre(5, 1, 2, 0, 4, 2));
  EXPECT_EQ(map->TileAt(0, 2)->DynamicData()->characters[0]->positionIndex, 5);
  EXPECT_EQ(map->TileAt(0, 4)->GetSomethingToSay(nullptr).whatToSay, "You saved me!");
}

TEST_F(OverworldMapTest, APathEndsOnWhatItMayNotCross) {
  const auto map = DrawMap("grid\n.....\n.TIT.");
  map->SetCharactersForLocation(At(0, 2), {Enemy()});
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 1)), IsEmpty()) << "fog";
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 1), {.includeHiddenTiles = true}), ElementsAre(At(0, 1)));
  map->SetMapVisible();
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 2)), ElementsAre(At(0, 1), At(0, 2)));
  // The trees close the lower row, so the way east leads through 0,2. An enemy may be the end of a
  // path but not a step along it.
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 4)), IsEmpty());
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 4), {.ignoreCharacters = true}), SizeIs(4));
  // The inn can be entered as the goal: 0,1, then 0,2, then 1,2.
  EXPECT_THAT(map->GetPath(At(0, 0), At(1, 2), {.ignoreCharacters = true}), SizeIs(3));
  // The start itself, a tree, a place off the map and a tile of another map all give an empty path
  // instead of an error.
  for (const auto nowhere : {At(0, 0), At(1, 1), At(5, 5), OverworldLocation(0, 1, 2)})
    EXPECT_THAT(map->GetPath(At(0, 0), nowhere), IsEmpty());
}

TEST_F(OverworldMapTest, AShipCarriesThePartyOverWater) {
  const auto map = DrawMap("visible\ngrid\n.S~~..");
  // Without a player's vehicle the ship is put at the spot where the map draws it, 0,1.
  map->ResetMapVehicles(nullptr);
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 1)), SizeIs(1));
  EXPECT_THAT(map->GetPath(At(0, 0), At(0, 5)), IsEmpty());
  std::vector<int32_t> sailed;
  EXPECT_THAT(
      map->GetPath(At(0, 0), At(0, 5),
                   {.allowVehicleChange = true,
                    .onVehicleLocationChanged = [&](const auto&, const auto& at) { sailed.push_back(at.col); }}),
      SizeIs(5));
  // The ship is reported where it is boarded and on each water tile; the steps ashore to columns 4
  // and 5 are made on foot.
  EXPECT_THAT(sailed, ElementsAre(1, 2, 3));

  const PlayerVehicleData aboard(1, At(0, 2));
  // The ship now lies where the player left it, and its first spot is empty.
  map->ResetMapVehicles(&aboard);
  EXPECT_FALSE(map->TileAt(0, 1)->HasVehicles());
  EXPECT_TRUE(map->TileAt(0, 2)->HasVehicles());
  EXPECT_THAT(map->GetPath(At(0, 2), At(0, 4), {.playerVehicleData = &aboard}), SizeIs(2));
  // Landing at 0,4 is allowed, but walking on from there means leaving the ship, which needs
  // allowVehicleChange.
  EXPECT_THAT(map->GetPath(At(0, 2), At(0, 5), {.playerVehicleData = &aboard}), IsEmpty());
}

TEST_F(OverworldMapTest, ASearchOfALargeFieldEndsBehindAWallAndAtAClosedOne) {
  const auto map = OpenField(60);
  for (int32_t col = 1; col < 60; ++col) map->TileAt(58, col)->StaticData()->manuallyBlocked = true;
  const auto path = map->GetPath(At(0, 59), At(59, 59));
  // Row 58 is open at column 0 alone, so the shortest way goes 59 west, 59 south and 59 east, 177
  // steps.
  ASSERT_THAT(path, SizeIs(3 * 59));
  for (size_t step = 1; step < path.size(); ++step)
    EXPECT_EQ(std::abs(path[step].row - path[step - 1].row) + std::abs(path[step].col - path[step - 1].col), 1);
  // With the last gap closed the search has to run out of tiles and give up. The map reads the
  // blocking afresh, so changing the static data is enough.
  map->TileAt(58, 0)->StaticData()->manuallyBlocked = true;
  EXPECT_THAT(map->GetPath(At(0, 59), At(59, 59)), IsEmpty());
}

TEST_F(OverworldMapTest, AWorldJourneyStaysOnItsMap) {
  AStar search;
  // A world journey is not made tile by tile: nine rows and nine columns apart still gives two
  // nodes. A goal on another map, here map 2, gives no path.
  EXPECT_THAT(search.FindPath(AStarWorldMapNode(At(0, 0)), AStarWorldMapNode(At(9, 9))), SizeIs(2));
  EXPECT_THAT(search.FindPath(AStarWorldMapNode(At(0, 0)), AStarWorldMapNode({9, 9, 2})), IsEmpty());
}

}  // namespace
}  // namespace velmora
