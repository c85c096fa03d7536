#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/leagues/general_arena_leaderboard.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/session/game_flow.h"
#include "journeys/late_kingdom_test.h"
#include "screens/arena/leaderboards/leaderboard_views.h"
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

// A player with no place on the board has no row of their own under the others, and no "You" over an empty space;
// the "You" comes with the row once the player has a place.
TEST_F(LeaderboardPopupTest, TheCaptionOfThePlayersOwnRowGoesWithTheRow) {
  const auto board = MakeRef<GuildBoard>();
  (void)board->LeaderboardUpdated("guild-games", {"owls", 5400, 1});
  MapScreensManager::NullableInstance()->ShowLeaderboard(board);
  driver.Wait("\"Night Owls\"");
  driver.Run(3);
  EXPECT_FALSE(driver.Sees("leaderboard/window/Inset/mine"));
  EXPECT_FALSE(driver.Sees("\"You\""));

  (void)board->LeaderboardUpdated("guild-games", {GetContainer().Resolve<GameFlow>().UserId(), 3100, 2});
  driver.Run(3);
  EXPECT_TRUE(driver.Sees("leaderboard/window/Inset/mine"));
  EXPECT_TRUE(driver.Sees("\"You\""));
}

// The popup's rows are made as a board fills them, one a place, and a later place has a row made beside those kept.
TEST_F(LeaderboardPopupTest, RowsAreMadeAsTheBoardFillsThem) {
  const auto board = MakeRef<GuildBoard>();
  (void)board->LeaderboardUpdated("guild-games", {"owls", 5400, 1});
  (void)board->LeaderboardUpdated("guild-games", {"larks", 5100, 2});
  MapScreensManager::NullableInstance()->ShowLeaderboard(board);
  driver.Wait("\"Night Owls\"");
  driver.Run(3);
  const auto popup = driver.GetEngine().Scenes().FindFirst<GeneralLeaderboardManager>();
  ASSERT_TRUE(popup);
  const auto list = popup->Object().Find("window/Inset/ScrollView/rows");
  ASSERT_TRUE(list);
  const auto rows = [&] { return list->GetAllInChildren<GeneralLeaderboardRecord>().size(); };
  EXPECT_EQ(rows(), 2U);

  (void)board->LeaderboardUpdated("guild-games", {"wrens", 4800, 3});
  driver.Run(3);
  // The player's own record, with no place, has a row among them, hidden.
  EXPECT_EQ(rows(), board->currentScores.size());
  const auto shown = list->GetAllInChildren<GeneralLeaderboardRecord>(Search::ActiveOnly);
  EXPECT_EQ(shown.size(), 3U);
}

class LeaderboardRowTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }
};

// A row hears nothing of its record while it is hidden, as under a profile opened from the board; shown again, it
// shows the score that came meanwhile, and a record that lost its place hides the row.
TEST_F(LeaderboardRowTest, ARowShownAgainShowsWhatItsRecordBecameWhileHidden) {
  const auto board = MakeRef<GuildBoard>();
  (void)board->LeaderboardUpdated("guild-games", {"owls", 5400, 7});
  ASSERT_EQ(board->currentScores.size(), 1u);
  const Ref<LeaderboardRecord> record = board->currentScores.front();
  SceneObject& shown = *driver.Show("arena/leaderboard_row");
  auto& row = *shown.Get<GeneralLeaderboardRecord>();
  row.LoadPlayerScore(board, record);
  const Text& score = *shown.Find("score")->Get<Text>();
  EXPECT_EQ(score.GetText(), "5,400");

  shown.SetActive(false);
  record->SetScoreData({"owls", 6100, 5});
  shown.SetActive(true);
  EXPECT_EQ(score.GetText(), "6,100");
  EXPECT_EQ(shown.Find("rank")->Get<Text>()->GetText(), "5");

  shown.SetActive(false);
  record->SetScoreData({"owls", 6100, 0});
  shown.SetActive(true);
  EXPECT_FALSE(shown.IsActiveSelf());
}

}  // namespace
}  // namespace velmora
