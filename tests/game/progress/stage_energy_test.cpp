/*
 * Drains the world energy to a known balance, spends from it twice through StageEnergy::Spend, and
 * checks both the balance left and the analytics call each spend makes.
 */
#include "game/progress/saga/stage_energy.h"

#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player_test.h"

namespace velmora {
namespace {

class StageEnergyTest : public PlayerTest {
 protected:
  IPlayerEnergyManager& World() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World); }
};

TEST_F(StageEnergyTest, AStageTakesItsEnergyAndReportsWhatRemains) {
  // The starting balance is emptied first, so the sums are exact: 50 - 20 = 30, then 30 - 14 = 16.
  World().UseEnergy(World().EnergyRemaining());
  World().AddEnergy(50);
  StageEnergy::Spend(World(), Analytics(), EnergyType::World, 20, "StageQuick");
  StageEnergy::Spend(World(), Analytics(), EnergyType::World, 14, "StageExplore");
  EXPECT_EQ(World().EnergyRemaining(), 16);
  const std::vector<std::string> calls = Analytics().CallsOf("ReportEnergySpentAtLocation");
  ASSERT_EQ(calls.size(), 2u);
  // The last number reported is the balance after the spend, not before it.
  EXPECT_THAT(calls[0], HasSubstr("World, 20, StageQuick, 30)"));
  EXPECT_THAT(calls[1], HasSubstr("World, 14, StageExplore, 16)"));
}

}  // namespace
}  // namespace velmora
