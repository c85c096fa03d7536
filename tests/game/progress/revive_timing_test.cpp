/*
 * Checks when a health label comes due for revival: the test writes labels into the save, moves
 * the clock and asks the timing manager again.
 */
#include "game/player/player_test.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/save/player_health_refresh_data.h"

namespace velmora {
namespace {

using ReviveTimingTest = PlayerTest;

TEST_F(ReviveTimingTest, CampaignsReviveAtMidnightAndTheGuildCampaignAtItsOwnTime) {
  const auto& timing = Get<IReviveTimingManager>();
  PlayerHealthRefreshData& times = *Me().Data().playerHealthRefreshData;
  for (const char* label : {"Campaigns", "G_Campaign"})
    times.AddOrSetHealthLabelData(label, clock.Now().ToFileTime(), 0);
  times.AddRefreshOnDateForHealthLabel("G_Campaign", clock.Now().AddHours(1).ToFileTime());
  EXPECT_EQ(timing.RemainingSeconds("Campaigns"), 12 * 3600);
  EXPECT_EQ(timing.RemainingSeconds("G_Campaign"), 3600);
  EXPECT_FALSE(timing.ShouldRevive("G_Campaign"));

  // Two hours pass G_Campaign's own date, set one hour ahead, but leave ten until midnight;
  // reaching midnight exactly is enough for Campaigns.
  clock.Advance(TimeSpan::FromHours(2));
  EXPECT_TRUE(timing.ShouldRevive("G_Campaign"));
  EXPECT_FALSE(timing.ShouldRevive("Campaigns"));
  clock.Advance(TimeSpan::FromHours(10));
  EXPECT_TRUE(timing.ShouldRevive("Campaigns"));

  // A label without save data gives -1 and no revival, with one error for both calls.
  EXPECT_EQ(timing.RemainingSeconds("Story"), -1);
  EXPECT_FALSE(timing.ShouldRevive("Story"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace velmora
