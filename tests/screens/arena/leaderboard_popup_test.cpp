#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/arena/leagues/general_arena_leaderboard.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/guilds/records/guild_item_data.h"
#include "journeys/late_kingdom_test.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A board of guilds, as a guild's event ranks them.
class GuildBoard : public GeneralArenaLeaderboard {
 public:
  std::string LeaderboardName() const override { return "guilds"; }
  std::string DisplayName() const override { return "Guild Games"; }
  std::string GroupId() const override { return "guild-games"; }
  std::string ScoreIcon() const override { return ""; }
  std::vector<RewardTier> RewardTiers() const override { return {}; }
  Task<Ref<ILeaderboardRanker>> GetRanker(std::string id) override {
    const auto guild = MakeRef<GuildItemData>();
    guild->guildId = id;
    guild->displayName = "Night Owls";
    guild->banner = {.shape = 2, .color = "3d7be0ff", .symbol = 4};
    co_return guild;
  }
};

class LeaderboardPopupTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdom(2); }
};

// A guild's row shows the guild by its banner beside its name, with no guild line under it, and opens its profile.
TEST_F(LeaderboardPopupTest, AGuildsRowShowsItsBannerAndOpensItsProfile) {
  const auto board = MakeRef<GuildBoard>();
  (void)board->LeaderboardUpdated("guild-games", {"owls", 5400, 1});
  MapScreensManager::NullableInstance()->ShowLeaderboard(board);
  driver.Wait("\"Night Owls\"");
  driver.Run(3);
  EXPECT_TRUE(driver.Sees("leaderboard/window/Inset/ScrollView/rows/GeneralLeaderboardRecord/Row/banner"));
  EXPECT_FALSE(driver.Sees("leaderboard/window/Inset/ScrollView/rows/GeneralLeaderboardRecord/Row/Column/guild"));
  EXPECT_FALSE(driver.Sees("leaderboard/window/boards")) << "only lifetime boards have the tabs";
  // A made-up guild has no members on the server to list.
  driver.Allow("Unable to find guild extended data");
  driver.Tap("\"Night Owls\"");
  driver.Wait("GuildsScene");
}

}  // namespace
}  // namespace velmora
