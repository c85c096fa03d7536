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
  driver.Skip(TimeSpan::FromSeconds(static_cast<double>(remaining - 2)));
  driver.Run(1);
  EXPECT_EQ(ticks, 0);
  driver.Run(2.5);
  EXPECT_EQ(ticks, 1);
  EXPECT_GT(Scene().Resolve<HUDRewardsTimerHandler>().RemainingSeconds(), 8 * 3600 - 10);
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

  forge.SetLastRefreshTimestamp(now.AddHours(-9).ToFileTime());
  driver.Run(1.5);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(
      Scene().Resolve<TreasuryTimerHandler>().ShouldRotate(DateTime::FromFileTime(forge.LastRefreshTimestamp())));
  driver.Run(2);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace velmora
