/*
 * Drives one mine through the test clock and checks its status, its yield and its party size.
 * Changes of guards, owner or connection are followed by a refresh before the status is read,
 * while the passing of time shows in the yield without one.
 */
#include "game/progress/mines/mine.h"
#include "core/time/timestamps.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/player_test.h"
#include "support/fakes/no_maps.h"

namespace velmora {
namespace {

// At level 1 it holds 100 gold and digs 1 a minute.
class MineTest : public PlayerTest {
 protected:
  MineTest() { Replace<IMapService, NoMaps>(); }

  void SetUp() override {
    PlayerTest::SetUp();
    mine.MineData()->location = OverworldLocation(3, 3, MAP_ID_RUDODOROR_FOREST);
    mine.MineData()->mineType = OverworldObject::MineGold;
    mine.SetOwner(Session().userId, false);
    mine.RefreshStatus();
  }

  Ref<Character> Guard() {
    const Ref<Character> hero = Recruit(SWORDSMAN, 30, 3);
    Me().UpdateCharacterInfo(hero, 0, Status::Mining, mine.Location());
    mine.RefreshStatus();
    return hero;
  }

  void WaitMinutes(double minutes) { clock.Advance(TimeSpan::FromMinutes(minutes)); }

  Mine mine{MakeRef<PlayerMineData>()};
};

TEST_F(MineTest, ProducesWhileGuardedUpToItsCap) {
  // Unguarded time digs nothing: after these 30 minutes and 20 guarded ones, 80 of the 100 gold
  // are still to come, which takes 80 minutes or 4800 seconds.
  WaitMinutes(30);
  EXPECT_EQ(mine.Status(), MineStatus::NotWorking);
  Guard();
  ASSERT_TRUE(mine.IsMining());
  WaitMinutes(20);
  EXPECT_EQ(mine.TimeToMaxGold(), 80 * 60);
  // 20 gold are too few to collect from the kingdom and 21 are enough.
  EXPECT_FALSE(mine.ShouldAllowCollectFromKingdom());
  WaitMinutes(1);
  EXPECT_TRUE(mine.ShouldAllowCollectFromKingdom());
  WaitMinutes(500);
  EXPECT_TRUE(mine.IsOfflineAndFull());
  EXPECT_EQ(mine.Collected(), 100);
  EXPECT_FALSE(mine.AllowCollect());
  // Turning the clock back an hour must give 0, not a negative yield.
  WaitMinutes(-60);
  EXPECT_EQ(mine.CurrencyToCollect(), 0);
}

TEST_F(MineTest, WhatWasDugIsBankedWhenTheGuardsLeave) {
  const Ref<Character> guard = Guard();
  WaitMinutes(30);
  Me().AddCharacterToReserves(guard);
  mine.RefreshStatus();
  WaitMinutes(30);
  Guard();
  WaitMinutes(5);
  // 30 banked plus 5 new; the 30 minutes without a guard add nothing.
  EXPECT_EQ(mine.CurrencyToCollect(), 35);
}

TEST_F(MineTest, ARefreshWaitsForTheViewingContext) {
  mine.SetOwner("rival", false);
  {
    // The lock holds the refresh back even while the loop runs; it takes effect after the scope
    // ends, without being asked for again.
    const ScopedViewingContext lock(PlayerViewingContextSource::BattleManager, PushMode::Lock);
    mine.RefreshStatus();
    Loop().RunFor(0.1);
    EXPECT_EQ(mine.Status(), MineStatus::NotWorking);
  }
  Loop().RunFor(0.1);
  EXPECT_EQ(mine.Status(), MineStatus::Locked);
}

TEST_F(MineTest, AnArenaStructureNeedsTheNetworkAndALeague) {
  mine.MineData()->location.mapID = MAP_ID_OASIS;
  mine.MineData()->mineType = OverworldObject::OasisCamp;
  mine.SetLevel(3);
  EXPECT_EQ(mine.AllowedPartySize(), 8);
  EXPECT_EQ(mine.MaxAllowedPartySize(), 15);

  // Offline, the structure reads Init without a guard and Offline with one; back online it is
  // Locked for want of a league.
  Session().isOnline = false;
  mine.RefreshStatus();
  EXPECT_EQ(mine.Status(), MineStatus::Init);
  Guard();
  EXPECT_EQ(mine.Status(), MineStatus::Offline);
  Session().isOnline = true;
  mine.RefreshStatus();
  EXPECT_EQ(mine.Status(), MineStatus::Locked);
}

}  // namespace
}  // namespace velmora
