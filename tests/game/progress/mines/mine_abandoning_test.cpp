#include "game/progress/mines/mine_abandoning.h"

#include "game/arena/arena_league.h"
#include "game/arena/arena_types.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player_test.h"
#include "game/progress/mines/mine.h"
#include "game/progress/mines/mine_energy.h"
#include "game/save/places/player_mine_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_mines_backend.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A tower on the forest's tournament map, held by the player with one guard, who has 20 tournament energy.
class MineAbandoningTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
    const auto data = MakeRef<PlayerMineData>();
    data->location = OverworldLocation(3, 3, MAP_ID_FOREST_ARENA);
    data->mineType = OverworldObject::ForestArenaTower;
    tower = MakeRef<Mine>(data);
    guard = Recruit(SWORDSMAN, 30, 3);
    Me().UpdateCharacterInfo(guard, 0, Status::Mining, tower->Location());
    Energy().UseEnergy(Energy().EnergyRemaining());
    Energy().AddEnergy(20);
  }

  IPlayerEnergyManager& Energy() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Tournament); }

  // Pays 6 and abandons the tower.
  Task<bool> PayAndAbandon() {
    EXPECT_TRUE(MineEnergy::Spend(Me(), *tower, 6, MineEnergy::ABANDON_SOURCE, analytics));
    return MineAbandoning::Abandon(server, league, tower, Session().LocalPlayer(), 6);
  }

  FakeMinesBackend server;
  FakeAnalyticsManager analytics;
  Ref<ArenaLeague> league;
  Ref<Mine> tower;
  Ref<Character> guard;
};

TEST_F(MineAbandoningTest, EnergyIsSpentOnlyWhenThePlayerHoldsEnoughAndIsReportedWithWhatRemains) {
  EXPECT_FALSE(MineEnergy::Spend(Me(), *tower, 21, MineEnergy::CAPTURE_SOURCE, analytics));
  EXPECT_EQ(Energy().EnergyRemaining(), 20) << "a short purse pays nothing";
  EXPECT_EQ(analytics.Count("ReportEnergySpentAtLocation"), 0);

  EXPECT_TRUE(MineEnergy::Spend(Me(), *tower, 20, MineEnergy::CAPTURE_SOURCE, analytics));
  EXPECT_EQ(Energy().EnergyRemaining(), 0);
  EXPECT_EQ(analytics.CallsOf("ReportEnergySpentAtLocation"),
            std::vector<std::string>{"ReportEnergySpentAtLocation(3,3:14, Tournament, 20, EmptyMineCaptured, 0)"});
}

// The guards come home at once and the server hears of the energy as it stands after the price; what the server
// takes stays paid.
TEST_F(MineAbandoningTest, AnAbandonedPlaceSendsItsGuardsHomeAndTellsTheServerWhatItCost) {
  const Task<bool> taken = PayAndAbandon();
  EXPECT_EQ(guard->Status(), Status::Reserves) << "before the server's word";
  EXPECT_EQ(server.abandonsAsked, std::vector<OverworldLocation>{tower->Location()});
  EXPECT_EQ(server.abandonLogs,
            std::vector{EnergyUsageLog::CreateFromCurrentAndChange(EnergyType::Tournament, 14, -6, "Abandon mine")});
  server.abandonAnswer.Give(true);
  ASSERT_TRUE(taken.IsDone());
  EXPECT_TRUE(taken.Get());
  EXPECT_EQ(Energy().EnergyRemaining(), 14);
}

// A refusal gave nothing up for the energy, which it gives back.
TEST_F(MineAbandoningTest, ARefusedAbandonGivesItsEnergyBack) {
  const Task<bool> refused = PayAndAbandon();
  EXPECT_EQ(Energy().EnergyRemaining(), 14) << "paid while the server decides";
  server.abandonAnswer.Give(false);
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Get());
  EXPECT_EQ(Energy().EnergyRemaining(), 20);
}

// A contested place with no report to settle it is given up here alone: the server hears nothing of it.
TEST_F(MineAbandoningTest, AContestedPlaceWithoutAReportIsLeftWithAWarningAndAnEvent) {
  LogCapture log;
  MineAbandoning::LeaveContested(Me(), analytics, *tower);
  EXPECT_EQ(guard->Status(), Status::Reserves);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("An online mine was contested, but had no messages.")));
  EXPECT_EQ(analytics.CallsOf("ReportGenericEvent").size(), 1u);
  EXPECT_THAT(analytics.CallsOf("ReportGenericEvent").at(0), HasSubstr("OnlineContestedNoMessages"));
  EXPECT_THAT(server.abandonsAsked, IsEmpty());
  EXPECT_EQ(Energy().EnergyRemaining(), 20);
}

}  // namespace
}  // namespace velmora
