/*
 * Checks when the energy price of a battle is taken: OpenOnServer asks a fake backend first and
 * settles when its held answer is given, while Spend charges straight away. The tests share one
 * starting point, 20 tournament energy, and a price of 6, so a balance of 14 means the battle was
 * paid for once. A test steers the order of events through server.battleAnswer, and reads the
 * outcome from the energy balance, the battle's dice seed and the calls recorded by the analytics
 * fake.
 */
#include "game/battle/flow/battle_energy.h"

#include <optional>
#include <string>
#include <vector>

#include "game/arena/arena_league.h"
#include "game/arena/arena_types.h"
#include "game/battle/battle_info.h"
#include "game/battle/battle_type.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/player/player_test.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_mines_backend.h"

namespace velmora {
namespace {

// A battle against a copy of the player, paid in tournament energy, of which the player holds 20.
class BattleEnergyTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    battle = MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(Me(), false));
    battle->battleType = BattleType::MineBattle;
    league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
    // Whatever a new player holds is drained first, so that the balance is exactly 20 and not 20
    // on top of it.
    Energy().UseEnergy(Energy().EnergyRemaining());
    Energy().AddEnergy(20);
  }

  IPlayerEnergyManager& Energy() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Tournament); }

  Task<bool> Open() {
    return BattleEnergy::OpenOnServer({.type = EnergyType::Tournament, .amount = 6}, server, league, battle, Energy(),
                                      analytics);
  }

  FakeMinesBackend server;
  FakeAnalyticsManager analytics;
  Ref<BattleInfo> battle;
  Ref<ArenaLeague> league;
};

// The server hears of the energy as it will stand, and only its consent spends it and gives the battle its dice.
TEST_F(BattleEnergyTest, AServersBattleIsPaidOnlyOnceTheServerOpensIt) {
  const Task<bool> refused = Open();
  ASSERT_EQ(server.battleLogs.size(), 1u);
  // The balance in the log is the one after payment, 20 - 6 = 14, although the 6 is still in the
  // player's hands.
  EXPECT_EQ(server.battleLogs[0],
            EnergyUsageLog::CreateFromCurrentAndChange(EnergyType::Tournament, 14, -6, "Starting battle"));
  EXPECT_EQ(Energy().EnergyRemaining(), 20) << "nothing is spent while the server decides";
  // An empty answer is the refusal. The task is done as soon as Give returns, with no loop step in
  // between.
  server.battleAnswer.Give(std::nullopt);
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Get());
  EXPECT_EQ(Energy().EnergyRemaining(), 20);
  EXPECT_FALSE(battle->ServerDiceSeed());
  EXPECT_EQ(analytics.Count("ReportBattleEnergySpent"), 0);

  // Puts the answer back on hold, so that the second opening waits for the 77 given below.
  server.battleAnswer.Hold();
  const Task<bool> opened = Open();
  server.battleAnswer.Give(int64_t{77});
  ASSERT_TRUE(opened.IsDone());
  EXPECT_TRUE(opened.Get());
  EXPECT_EQ(Energy().EnergyRemaining(), 14);
  EXPECT_EQ(battle->ServerDiceSeed(), std::optional<int64_t>(77));
  EXPECT_EQ(analytics.Count("ReportBattleEnergySpent"), 1);
}

// Whoever awaits the opening and goes away takes it along: a battle nobody will fight is not paid for.
TEST_F(BattleEnergyTest, AnOpeningStoppedBeforeTheServersWordCostsNothing) {
  Task<bool> opening = Open();
  // The stop has to come before the answer: the 77 then arrives with nobody waiting, and must
  // change neither the balance nor the seed.
  opening.Stop();
  server.battleAnswer.Give(int64_t{77});
  EXPECT_EQ(Energy().EnergyRemaining(), 20);
  EXPECT_FALSE(battle->ServerDiceSeed());
}

TEST_F(BattleEnergyTest, ABattleOnlyLookedAtCostsNothingAndAPriceIsReportedUnderItsKind) {
  for (const BattleType viewed : {BattleType::SummaryBattle, BattleType::ReplayBattle}) {
    // One battle is retyped for each round and the balance is checked after both: one wrong charge
    // would leave 14, two would leave 8.
    battle->battleType = viewed;
    BattleEnergy::Spend(*battle, {.type = EnergyType::Tournament, .amount = 6}, Energy(), analytics);
  }
  EXPECT_EQ(Energy().EnergyRemaining(), 20);

  battle->battleType = BattleType::ChestBattle;
  BattleEnergy::Spend(*battle, {.type = EnergyType::Tournament, .amount = 6}, Energy(), analytics);
  // A price of 0 after a price of 6 leaves 20 - 6 - 0 = 14, and the single report must belong to
  // the paid call.
  BattleEnergy::Spend(*battle, {.type = EnergyType::Tournament, .amount = 0}, Energy(), analytics);
  EXPECT_EQ(Energy().EnergyRemaining(), 14);
  const std::vector<std::string> reports = analytics.CallsOf("ReportBattleEnergySpent");
  ASSERT_EQ(reports.size(), 1u) << "a free battle is not reported";
  EXPECT_NE(reports[0].find("ChestBattle"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace velmora
