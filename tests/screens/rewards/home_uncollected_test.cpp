#include "core/di/container.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/player_data.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The home-type scenes ask the arena backend for a feature that is not served yet.
class HomeUncollectedTest : public ScreenTest {
 protected:
  HomeUncollectedTest() { driver.Allow("This feature is not available yet"); }
};

TEST_F(HomeUncollectedTest, TheFirstHomeScenePresentsWhatARestartLeftAndGrantsItOnce) {
  StartNewPlayer();
  Me().SaveEarnedRewards({MakeRef<PlayerReward>(RewardType::gold, 60)}, {});
  const int64_t gold = Me().Gold();

  LoadScene("HomeScene");
  driver.Wait("\"Collect!\"");
  driver.Wait("\"Tap to collect\"");
  driver.Run(1.5);
  driver.Shot("/tmp/victory/home_uncollected.png");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Collect!\"");
  EXPECT_EQ(Me().Gold(), gold + 60);
  EXPECT_FALSE(Me().HasUncollectedRewards());

  LoadScene("KingdomScene");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Collect!\""));
  EXPECT_EQ(Me().Gold(), gold + 60);
}

TEST_F(HomeUncollectedTest, ASceneThatEndsUnderAPresentationStillGrantsIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  ASSERT_TRUE(provider.Get().IsOk());
  const int64_t gold = Me().Gold();
  provider.Get().Value()->PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 25)},
                                         "test");
  driver.Wait("\"Collect!\"");
  EXPECT_TRUE(Me().HasUncollectedRewards());

  LoadScene("KingdomScene");
  EXPECT_EQ(Me().Gold(), gold + 25);
  EXPECT_FALSE(Me().HasUncollectedRewards());
}

}  // namespace
}  // namespace velmora
