/*
 * Checks the hex board from the ground up: directions and ranges, step counts and walking paths
 * over blocked or muddy cells, the reuse of search results, and boards built from stored data or
 * at random. Tests of pure geometry build a bare BattleHexMap, while those that need heroes call
 * Stage and work on the battle's own map. Tiles and occupants are changed between two counts on
 * purpose, since a count worked out earlier must not outlive the board it was made for.
 */
#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/battle/board/a_star_battle_hex_node.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/rewards/records/player_reward.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TileType;

class BoardTest : public BattleTest {
 protected:
  // Turns cells into "column,row" strings and keeps their order, so the ElementsAre checks also
  // fix the order in which the board returns them.
  static std::vector<std::string> Cells(const BattleHexes& hexes) {
    return Select(hexes, [](const BattleHex* hex) { return Cell(*hex); });
  }
};

TEST_F(BoardTest, OddColumnsSitLowerAndRangesAreDiscsOrRings) {
  const BattleHexMap map(7, 9);
  const BattleHex& centre = map.GetHexByCoord({3, 4});
  // The neighbours' order is also the numbering of directions: straight up, 3,3, is at index 2 and
  // straight down, 3,5, at index 5, which is what FindDir gives for 3,7 below. At the corner,
  // neighbours off the board are left out and the rest keep their order.
  EXPECT_THAT(Cells(map.GetNeighbors(centre, true)), ElementsAre("4,5", "4,4", "3,3", "2,4", "2,5", "3,5"));
  EXPECT_THAT(Cells(map.GetNeighbors(map.GetHexByCoord({0, 0}), true)), ElementsAre("1,0", "0,1"));
  // A disc of radius 2 holds 1 + 6 + 12 = 19 cells with its centre; the outer ring alone holds 12.
  EXPECT_EQ(map.GetRange(centre, AbilityRange{2, 2}).size(), 19u);
  EXPECT_EQ(map.GetRange(centre, AbilityRange{1, 2}).size(), 12u);
  // The line upward leaves out the adjacent 3,3 and ends at the board's edge in row 0.
  EXPECT_THAT(Cells(map.GetStraightRange(centre, 2, 9, false)), ElementsAre("3,2", "3,1", "3,0"));
  EXPECT_EQ(map.FindDir(centre, map.GetHexByCoord({3, 7})), 5);
  EXPECT_EQ(map.FindDir(centre, centre), BattleHexMap::NO_DIRECTION);
  // Two different cells must get a direction even when no straight line joins them; NO_DIRECTION
  // is kept for a cell and itself.
  for (const BattleHex* from : map.AllHexes()) {
    for (const BattleHex* to : map.AllHexes()) ASSERT_TRUE(from == to || map.FindDir(*from, *to) >= 0);
  }
}

TEST_F(BoardTest, StepsGoAroundHeroesAndStopInMud) {
  // Row 4 is closed from edge to edge except for the mud at 3,4, so an ordinary walk between rows
  // 5 and 3 has to cross that one cell.
  Stage({{{3, 8}}}, {{{3, 7}}},
        {{0, 4, Stones}, {1, 4, Stones}, {2, 4, Water}, {3, 4, Mud}, {4, 4, Stones}, {5, 4, Stones}, {6, 4, Chasm}});
  BattleHexMap& map = battle->Map();
  // An occupied cell can be a destination but not a passage: the enemy on 3,7 is 1 step away,
  // while 3,6 behind him takes 3 steps, over 4,8 and 4,7, instead of 2.
  EXPECT_EQ(map.GetStepsCount(At({3, 8}), At({3, 7})), 1);
  EXPECT_EQ(map.GetStepsCount(At({3, 8}), At({3, 6})), 3);
  EXPECT_EQ(map.GetStepsCount(At({3, 8}), At({3, 6}), {.ignoreOccupied = true}), 2);
  EXPECT_EQ(map.GetStepsCount(At({3, 5}), At({3, 3})), 2);
  EXPECT_EQ(map.GetStepsCount(At({3, 5}), At({3, 3}), {.stopAtMud = true}), ShortestPaths::UNREACHABLE);
  EXPECT_THAT(battle->GetMovePath(At({3, 5}), At({3, 3}), false, false, true), IsEmpty());
  // With the first flag set, the path runs straight over the Stones at 0,4. A path holds its start
  // as well as its end.
  EXPECT_THAT(Cells(battle->GetMovePath(At({0, 5}), At({0, 3}), true, false, true)), ElementsAre("0,5", "0,4", "0,3"));

  // Emptying 3,7 reopens the straight way, so the 3 counted before must not be given again.
  map.SetCharacterOnTile(At({3, 7}), nullptr);
  EXPECT_EQ(map.GetStepsCount(At({3, 8}), At({3, 6})), 2);
}

TEST_F(BoardTest, StepsOnOpenGroundAreTheDistanceAndNeverToTheStartItself) {
  const BattleHexMap map(7, 9);
  const BattleHex& corner = map.GetHexByCoord({0, 0});
  for (const PathConstraints constraints : {PathConstraints{}, {.stopAtMud = true}, {.ignoreOccupied = true}}) {
    SCOPED_TRACE(Format("stopAtMud {0}, ignoreOccupied {1}", constraints.stopAtMud, constraints.ignoreOccupied));
    for (const BattleHex* hex : map.AllHexes()) {
      if (hex != &corner) ASSERT_EQ(map.GetStepsCount(corner, *hex, constraints), corner.Distance(*hex));
    }
    // The start counts as UNREACHABLE and not as 0 steps, so a caller that may ask about its own
    // cell has to handle that case itself.
    EXPECT_EQ(map.GetStepsCount(corner, corner, constraints), ShortestPaths::UNREACHABLE);
  }
}

TEST_F(BoardTest, StepCountsFollowTheTilesThatChange) {
  // A board one column wide has no way round, so a single changed tile decides whether the far end
  // can be reached.
  BattleHexMap map(1, 5);
  const auto at = [&](int32_t row) -> BattleHex& { return map.GetHexByCoord({0, row}); };
  EXPECT_EQ(map.GetStepsCount(at(0), at(4), {.stopAtMud = true}), 4);
  map.SetTileType(at(2), TileType::Mud);
  // Mud may be entered, and left by one who starts in it; with stopAtMud it just cannot be
  // crossed, which cuts row 4 off from row 0.
  EXPECT_EQ(map.GetStepsCount(at(0), at(2), {.stopAtMud = true}), 2);
  EXPECT_EQ(map.GetStepsCount(at(0), at(4), {.stopAtMud = true}), ShortestPaths::UNREACHABLE);
  EXPECT_EQ(map.GetStepsCount(at(2), at(4), {.stopAtMud = true}), 2);
  EXPECT_EQ(map.GetStepsCount(at(0), at(4)), 4);
  map.SetTileType(at(2), TileType::Stones);
  EXPECT_EQ(map.GetStepsCount(at(0), at(4)), ShortestPaths::UNREACHABLE);
  // Setting ignoreOccupied lifts the obstacle of heroes, not of tiles: Stones cannot even be a
  // destination.
  EXPECT_EQ(map.GetStepsCount(at(0), at(2), {.ignoreOccupied = true}), ShortestPaths::UNREACHABLE);
}

TEST_F(BoardTest, TheLastFloodAnswersForAnyCellUntilItIsForgotten) {
  const BattleHexMap map(1, 5);
  const auto at = [&](int32_t row) -> BattleHex& { return map.GetHexByCoord({0, row}); };
  ShortestPaths paths(map);
  EXPECT_EQ(paths.GetStepsCountToDestination(at(4)), ShortestPaths::UNREACHABLE);
  // The flood starts at row 1 and spreads beyond the row 0 that was asked for, so row 4 is known
  // afterwards: 4 - 1 = 3 steps.
  EXPECT_EQ(paths.ComputeIfNeeded(at(1), at(0), {}), 1);
  EXPECT_EQ(paths.GetStepsCountToDestination(at(4)), 3);
  paths.ResetOccupied();
  EXPECT_EQ(paths.GetStepsCountToDestination(at(4)), ShortestPaths::UNREACHABLE);
  EXPECT_EQ(paths.ComputeIfNeeded(at(1), at(0), {.ignoreOccupied = true}), 1);
  // A flood that ignored occupants stays true when they move, so it survives ResetOccupied and
  // needs Reset to be forgotten.
  paths.ResetOccupied();
  EXPECT_EQ(paths.GetStepsCountToDestination(at(4)), 3);
  paths.Reset();
  EXPECT_EQ(paths.GetStepsCountToDestination(at(4)), ShortestPaths::UNREACHABLE);
}

TEST_F(BoardTest, AWalkPrefersTheWayOverAReward) {
  Stage({{{3, 8}}}, {{{3, 0}}});
  // From 2,4 to 4,4 there are two equally short ways, over 3,4 and over 3,3. The reward lies on
  // each in turn, so a fixed preference for one neighbour cannot pass both rounds.
  for (const OffsetCoord detour : {OffsetCoord{3, 4}, OffsetCoord{3, 3}}) {
    At(detour).reward = MakeRef<PlayerReward>(RewardType::gold, 1);
    EXPECT_EQ(battle->GetMovePath(At({2, 4}), At({4, 4}), false, false, true).at(1), &At(detour));
    // Left in place, this reward would make the two ways equal again in the next round.
    At(detour).reward.Reset();
  }
}

TEST_F(BoardTest, PathSearchesReuseTheirSteps) {
  BattleHexMap map(7, 9);
  map.SetTileType(map.GetHexByCoord({3, 4}), Stones);
  AStarBattleHexNodePool pool;
  AStar astar(&pool);
  const AStarBattleHexNode::Walk walk{map, false, false, true, &pool};
  const auto search = [&] {
    const auto path =
        astar.FindPath(pool.Take(walk, map.GetHexByCoord({0, 0})), pool.Take(walk, map.GetHexByCoord({6, 8})));
    const size_t steps = path.size();
    // The length is read before the nodes go back to the pool, where the next search may take
    // them.
    astar.ReleaseNodes();
    return steps;
  };
  // The corners are 11 steps apart, 6 columns across that also gain 3 rows and then 5 more rows
  // down, so the path has 12 cells with both ends.
  const size_t cells = map.GetHexByCoord({0, 0}).Distance(map.GetHexByCoord({6, 8})) + 1;
  EXPECT_EQ(search(), cells);
  // The pool gets back the nodes the search looked at as well as those on the path, hence more
  // than 12. An unchanged count after the second search shows that no new ones were needed.
  const size_t warm = pool.FreeCount();
  EXPECT_GT(warm, cells);
  EXPECT_EQ(search(), cells);
  EXPECT_EQ(pool.FreeCount(), warm);
}

TEST_F(BoardTest, AStoredBoardGrowsWithTheLevel) {
  BattleData data(1, BattleScenery::Woods, 7, 9);
  // The fourth value is the level from which a cell appears: level 2 shows neither, level 3 shows
  // the Stones but not the Tower of level 4, and level 0 shows both.
  data.specialHexes = {{1, 2, Stones, 3}, {2, 2, Tower, 4, BattleSide::Enemy, {.characterId = IMP}}};
  for (const auto& [level, showsStones, showsGuard] :
       {std::tuple(2, false, false), {3, true, false}, {0, true, true}}) {
    const BattleHexMap map(data, level);
    EXPECT_EQ(map.GetHexByCoord({1, 2}).IsBlocked(), showsStones);
    EXPECT_EQ(map.SpecialSpawnedCharacters(BattleSide::Enemy).size(), showsGuard);
    EXPECT_EQ(map.GetHexByCoord({2, 2}).GetCharacter() != nullptr, showsGuard);
  }
}

TEST_F(BoardTest, GeneratedBoardsCanBeCrossedAndKeepTheirEndsClear) {
  const PlayerRewards rewards = {MakeRef<PlayerReward>(RewardType::gold, 5), MakeRef<PlayerReward>(RewardType::gold, 0),
                                 MakeRef<PlayerReward>(RewardType::xp, 1)};
  for (int seed = 0; seed < 200; ++seed) {
    // Seeding anew for each board keeps the 200 boards the same from run to run.
    GameRandom::Seed(seed);
    const BattleHexMap map(BattleMapConfig(), rewards);
    ASSERT_NE(map.GetStepsCount(map.GetHexByCoord({0, 0}), map.GetHexByCoord({6, 8})), ShortestPaths::UNREACHABLE);
    ASSERT_EQ(Count(map.AllHexes(), &BattleHex::reward), 2);
    for (const BattleHex* hex : map.AllHexes()) {
      // Rows 0, 1, 7 and 8, where the armies' ends are, stay Standard. Rewards keep to the
      // narrower band of rows 3 to 5 and need a Standard cell.
      ASSERT_TRUE(hex->Type() == Standard || (hex->Row() >= 2 && hex->Row() <= 6));
      ASSERT_TRUE(!hex->reward || (hex->Type() == Standard && hex->Row() >= 3 && hex->Row() <= 5));
    }
  }
}

TEST_F(BoardTest, GenerationEndsWhenThereIsNoRoom) {
  const PlayerRewards rewards = {MakeRef<PlayerReward>(RewardType::gold, 5)};
  const BattleHexMap towers({.randomTilesConfig = {0, 0, {{Mud, 1}}}, .guaranteedTilesConfig = {{{Tower, 100, 100}}}},
                            rewards);
  // A hundred towers are asked for, but rows 2 to 6 of seven columns hold 5 x 7 = 35. The
  // generator has to stop there, and with the band full the reward is dropped.
  EXPECT_EQ(Count(towers.AllHexes(), [](const BattleHex* hex) { return hex->Type() == Tower; }), 35);
  EXPECT_FALSE(Exists(towers.AllHexes(), &BattleHex::reward));

  // In a single column any Stones would cut the board in two, so the one that was asked for has to
  // be given up.
  const BattleHexMap walled(
      {.width = 1, .height = 5, .randomTilesConfig = {1, 1, {{Stones, 1}}}, .guaranteedTilesConfig = {}}, {});
  EXPECT_FALSE(Exists(walled.AllHexes(), &BattleHex::IsBlocked));
}

TEST_F(BoardTest, SpritesFallBackToTheFirstSceneryAndThenToTheDefaults) {
  const auto& tiles = Get<BattleMapTileData>();
  const auto sprites = [&](BattleScenery scenery, TileType type) {
    return BattleMapTileData::SpritesFor(tiles.SceneryFor(scenery), tiles.Find(type), type);
  };
  // Ice has its own trees, Ship gets those of the first scenery, mud comes from the tile type's
  // defaults, and a type with sprites in neither place yields an empty list.
  EXPECT_THAT(sprites(BattleScenery::Ice, Trees), ElementsAre("fir"));
  EXPECT_THAT(sprites(BattleScenery::Ship, Trees), ElementsAre("oak"));
  EXPECT_THAT(sprites(BattleScenery::Ice, Mud), ElementsAre("mud"));
  EXPECT_THAT(sprites(BattleScenery::Ice, HolyWater), IsEmpty());
  // Without any scenery there is no first one to fall back on, so the result is null.
  EXPECT_EQ(BattleMapTileData().SceneryFor(BattleScenery::Ice), nullptr);
}

}  // namespace
}  // namespace velmora
