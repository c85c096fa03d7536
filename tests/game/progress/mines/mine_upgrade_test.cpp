/*
 * Checks how an upgrade is paid for, asked of the server and reported. Payment comes first and on
 * its own: Pay takes the price or refuses, and UpgradeOnline then only carries the sum it must
 * give back if the server says no. LevelUp is the direct path, which raises the level of a mine or
 * an expedition at once and tells analytics. The online test uses the fake server to stop between
 * request and answer and look at the state there.
 */
#include "game/progress/mines/mine_upgrade.h"

#include "game/arena/arena_league.h"
#include "game/data/data_loader.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/player_test.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/places/player_mine_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_mines_backend.h"

namespace velmora {
namespace {

class MineUpgradeTest : public PlayerTest {
 protected:
  // The mine starts at level 1, which the level checks below count on.
  Ref<Mine> MineAt(int32_t mapId) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = OverworldLocation(3, 3, mapId);
    data->mineType = OverworldObject::MineGold;
    return MakeRef<Mine>(data);
  }

  FakeMinesBackend server;
};

TEST_F(MineUpgradeTest, PaysInTheBuildingsCurrencyOnlyWhatThePlayerHas) {
  // Brings the gold to exactly 500 whatever the player starts with, so that 501 is one too many
  // and 500 empties the purse.
  Me().AddGold(500 - Me().Gold());
  const int64_t diamonds = Me().Diamonds();
  EXPECT_FALSE(MineUpgrade::Pay(Me(), 501, PurchaseCurrency::Gold, "MineUpgrade"));
  EXPECT_EQ(Me().Gold(), 500) << "a short purse pays nothing";
  EXPECT_TRUE(MineUpgrade::Pay(Me(), 500, PurchaseCurrency::Gold, "MineUpgrade"));
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(Me().Diamonds(), diamonds);

  Me().AddDiamonds(3);
  // The player now holds three diamonds more than at the start, so +4 is one short and +3 takes
  // the last; from 10, say, 14 is refused and 13 leaves 0.
  EXPECT_FALSE(MineUpgrade::Pay(Me(), static_cast<int32_t>(diamonds) + 4, PurchaseCurrency::Diamonds, "Training"));
  EXPECT_TRUE(MineUpgrade::Pay(Me(), static_cast<int32_t>(diamonds) + 3, PurchaseCurrency::Diamonds, "Training"));
  EXPECT_EQ(Me().Diamonds(), 0);
  EXPECT_EQ(Me().Gold(), 0) << "diamonds are not taken as gold";
}

// The place waits for the server; a refusal ends the wait and gives the price back, also to a player who is no
// longer the one the screens show, and a consent leaves the new level to the tile's update.
TEST_F(MineUpgradeTest, AnOnlineUpgradeIsRefundedWhenTheServerRefusesIt) {
  const Ref<Mine> tower = MineAt(MAP_ID_FOREST_ARENA);
  const auto league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, Session().LocalPlayer());
  const Ref<Player> payer = Session().LocalPlayer();
  Me().AddGold(1000);
  const int64_t gold = Me().Gold();
  ASSERT_TRUE(MineUpgrade::Pay(Me(), 300, PurchaseCurrency::Gold, "MineUpgrade"));

  // The 300 passed here is the sum to refund, not a second charge: the balance stays at gold - 300
  // until the answer.
  const Task<bool> refused = MineUpgrade::UpgradeOnline(server, league, tower, payer, 300);
  ASSERT_EQ(server.upgradesAsked.size(), 1u);
  EXPECT_EQ(server.upgradesAsked[0], tower->Location());
  EXPECT_TRUE(tower->waitingForOnlineUpdates) << "the button waits, so that a second tap cannot pay twice";
  EXPECT_EQ(Me().Gold(), gold - 300);
  // The refusal runs the waiting task to its end on the spot, so the result can be read without
  // running the loop.
  server.upgradeAnswer.Give(false);
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Get());
  EXPECT_FALSE(tower->waitingForOnlineUpdates);
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_EQ(tower->Level(), 1);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(MineUpgrade::REFUSED_REASON), std::string::npos);

  // The answer has already been given once, so it is held again before the second request, which
  // has to wait for its own.
  server.upgradeAnswer.Hold();
  ASSERT_TRUE(MineUpgrade::Pay(Me(), 300, PurchaseCurrency::Gold, "MineUpgrade"));
  const Task<bool> taken = MineUpgrade::UpgradeOnline(server, league, tower, payer, 300);
  server.upgradeAnswer.Give(true);
  ASSERT_TRUE(taken.IsDone());
  EXPECT_TRUE(taken.Get());
  EXPECT_TRUE(tower->waitingForOnlineUpdates) << "until the tile's update brings the level";
  EXPECT_EQ(Me().Gold(), gold - 300);
  EXPECT_EQ(tower->Level(), 1);
}

TEST_F(MineUpgradeTest, ALevelUpIsReportedWithTheNewLevel) {
  FakeAnalyticsManager analytics;
  const Ref<Mine> own = MineAt(MAP_ID_RUDODOROR_FOREST);
  // The report carries the level after the raise: 1 to 2, then 2 to 3.
  MineUpgrade::LevelUp(Me(), *own, analytics);
  MineUpgrade::LevelUp(Me(), *own, analytics);
  EXPECT_EQ(own->Level(), 3);
  EXPECT_EQ(analytics.CallsOf("ReportStructureUpgrade"),
            (std::vector<std::string>{"ReportStructureUpgrade(Mine, 2)", "ReportStructureUpgrade(Mine, 3)"}));
}

TEST_F(MineUpgradeTest, AnExpeditionsUpgradeRaisesItsExploringAndIsReported) {
  FakeAnalyticsManager analytics;
  const auto progress = MakeRef<PlayerExpeditionProgress>();
  Expedition camp(MakeRef<ExpeditionData>(), DataLoader::GetExpeditionArtifactData(), progress);
  // Read before the upgrade, so the checks do not depend on the starting level.
  const int32_t level = camp.AutoExploreLevel();
  int upgrades = 0;
  camp.onAreaUpgraded.Add([&upgrades] { ++upgrades; });
  MineUpgrade::LevelUp(Me(), camp, analytics);
  EXPECT_EQ(camp.AutoExploreLevel(), level + 1);
  EXPECT_EQ(progress->exploreLevel, level + 1) << "the saved progress holds the level";
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(analytics.CallsOf("ReportStructureUpgrade"),
            (std::vector<std::string>{"ReportStructureUpgrade(Expedition, " + std::to_string(level + 1) + ")"}));
}

}  // namespace
}  // namespace velmora
