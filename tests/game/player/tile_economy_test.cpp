/*
 * Checks the power, energy, locks and yield that the economy of each overworld structure type
 * reports, then how the rules of an arena league replace the power and energy of a single mine.
 * The structure values come from GetTileEconomy, while the league cases go through functions that
 * take the mine and the league together.
 */
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/league_system.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/mines/mine.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using TileEconomyTest = PlayerTest;
using namespace TileEconomySystem;

TEST_F(TileEconomyTest, EachStructureDemandsItsOwnPowerAndEnergy) {
  struct Case {
    OverworldObject type;
    std::vector<float> powerAtLevels1And10;
    TileEnergyInfo energyAtLevel5;
  };
  for (const Case& c : {Case{OverworldObject::MineGoldBig, {25, 510}, {1, 1}},
                        Case{OverworldObject::ForestArenaTower, {1122, 22927}, {7, 1}},
                        Case{OverworldObject::MidlandPitsShip, {1225, 25012}, {8, 1}},
                        Case{OverworldObject::OasisCamp, {2041, 41686}, {9, 2}},
                        Case{OverworldObject::IronTourneyMine, {1225, 25012}, {8, 1}}}) {
    const ITileEconomy& economy = GetTileEconomy(c.type);
    // The vectors are compared with ==, so the power must come out as exactly these numbers, not
    // merely close to them.
    EXPECT_EQ(
        (std::vector{CalculateRequiredPower(1, economy.PowerInfo()), CalculateRequiredPower(10, economy.PowerInfo())}),
        c.powerAtLevels1And10);
    EXPECT_EQ(economy.EnergyInfo(5), c.energyAtLevel5);
  }
}

TEST_F(TileEconomyTest, TowersFollowTheirFormulaAndGoldMinesTheirTable) {
  const ITileEconomy& tower = GetTileEconomy(OverworldObject::ForestArenaTower);
  EXPECT_EQ(tower.MaxToCollect(1), 200);
  EXPECT_EQ(tower.MaxToCollect(10), 1400);
  EXPECT_EQ(tower.LocksInfo(1), (TileLocksInfo{3, 1, 8}));

  const ITileEconomy& mine = GetTileEconomy(OverworldObject::MineGold);
  EXPECT_FLOAT_EQ(mine.ValueToCollect(1, 120), 2);
  // A level as high as 101 yields 0 instead of an error or an extrapolated amount.
  EXPECT_EQ(mine.MaxToCollect(101), 0);
}

TEST_F(TileEconomyTest, ALeaguesRulesOverrideTheStructures) {
  const Mine tower(MakeRef<PlayerMineData>());
  // The mine is const, but the data it refers to is not, so its fields can still be filled in
  // here.
  tower.MineData()->location = {1, 1, 14};
  tower.MineData()->mineType = OverworldObject::ForestArenaTower;
  tower.MineData()->level = 3;
  ArenaLeague league(ArenaTypes::ForestArena, nullptr);
  // The league has no cycle yet, so the tower's own formula applies. The level passed in wins over
  // the mine's level 3: 1122 is the tower's power at level 1.
  EXPECT_EQ(GetMinePowerRequirement(tower, 1, nullptr, &league), 1122);

  league.data->cycle = MakeRef<ArenaCycle>();
  LeagueSystem& rules = *(league.data->cycle->leagueSystem = MakeRef<LeagueSystem>());
  rules.energyCostPerLevel = 2.5f;
  // 2.5 energy per level at level 3 makes 7.5, which is charged as 8.
  EXPECT_EQ(GetEnergyInfoForMine(tower, nullptr, &league), (TileEnergyInfo{8, 2}));
  // Once a league has rules, a missing power requirement means 0, not a return to the tower's own
  // formula.
  EXPECT_EQ(GetMinePowerRequirement(tower, {}, nullptr, &league), 0);
  rules.powerRequirement = PowerRequirement{1, 1, 100, 1};
  // With no level passed, the mine's own level 3 is used: 3 times 100 is 300.
  EXPECT_EQ(GetMinePowerRequirement(tower, {}, nullptr, &league), 300);
}

}  // namespace

}  // namespace velmora
