/*
 * Brings the home scene's timers to the turn of a period and counts the tick signals on that
 * scene's own bus. The rewards test moves the clock forward to the turn, while the forge test
 * moves the saved refresh time back. Both then run on, to see that one turn gives one tick.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "screens/ui/timers/hud_timers.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HudTimersTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
};

TEST_F(HudTimersTest, TheRewardsCountdownTicksOnceAtTheTurnOfThePeriod) {
  int ticks = 0;
  Tracked owner;
  Scene().Resolve<ISceneContextSignalBus>().Subscribe<RewardTickSignal>(&owner, [&] { ++ticks; });
  const int64_t remaining = Scene().Resolve<HUDRewardsTimerHandler>().RemainingSeconds();
  ASSERT_GT(remaining, 2);
  ASSERT_LE(remaining, 8 * 3600);
  // The countdown shows whole seconds rounded down, and the clock started at the machine's time to the tick: the part
  // of a second past the whole ones puts the turn at a known moment.
  const int64_t intoSecond = GetContainer().Resolve<ITimeProvider>().Now().Ticks() % TimeSpan::TICKS_PER_SECOND;
  // With 100 seconds shown and the clock 0.3 s into a second, the turn is 100.7 s away. On an
  // exact second the outer remainder makes the added part 0 instead of a whole second.
  const TimeSpan untilTheTurn =
      TimeSpan::FromSeconds(static_cast<double>(remaining)) +
      TimeSpan::FromTicks((TimeSpan::TICKS_PER_SECOND - intoSecond) % TimeSpan::TICKS_PER_SECOND);
  // After the next second run, 0.5 s is left, which reads as 0 though the period still runs; the
  // second after that crosses the turn.
  driver.Skip(untilTheTurn - TimeSpan::FromSeconds(1.5));
  driver.Run(1);
  ASSERT_EQ(Scene().Resolve<HUDRewardsTimerHandler>().RemainingSeconds(), 0);
  EXPECT_EQ(ticks, 0) << "the countdown reads 0 while the period still runs";
  driver.Run(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_GT(Scene().Resolve<HUDRewardsTimerHandler>().RemainingSeconds(), 8 * 3600 - 10);
  driver.Run(2);
  EXPECT_EQ(ticks, 1);
}

TEST_F(HudTimersTest, TheForgeIsRestockedOnceItsPeriodHasPassed) {
  int ticks = 0;
  Tracked owner;
  Scene().Resolve<ISceneContextSignalBus>().Subscribe<TreasuryTickSignal>(&owner, [&] { ++ticks; });
  PlayerForgeData& forge = *Me().Data().forgeData;
  const DateTime now = GetContainer().Resolve<ITimeProvider>().Now();
  forge.SetLastRefreshTimestamp(now.ToFileTime());
  driver.Run(2);
  EXPECT_EQ(ticks, 0) << "stocked in this period";

  // Nine hours back puts the last refresh in an earlier period, so a tick is due.
  forge.SetLastRefreshTimestamp(now.AddHours(-9).ToFileTime());
  driver.Run(1.5);
  EXPECT_EQ(ticks, 1);
  // The restocking has to move the saved timestamp on as well, or the timer would still find a
  // rotation due.
  EXPECT_FALSE(
      Scene().Resolve<TreasuryTimerHandler>().ShouldRotate(DateTime::FromFileTime(forge.LastRefreshTimestamp())));
  driver.Run(2);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace velmora
