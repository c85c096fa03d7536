#include <gmock/gmock.h>

#include "game/arena/arena_player.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/arena/leagues/lifetime_leaderboard.h"
#include "support/online_test.h"

namespace velmora {
namespace {

using LifetimeLeaderboardTest = OnlineTest;

// A player with no entry on the board yet is no row of it: a fetch used to add one named "Empty", and each refresh
// another.
TEST_F(LifetimeLeaderboardTest, TheBestRowsComeByPlaceAndAPlayerWithoutAnEntryAddsNoRowHoweverOftenItIsFetched) {
  Server().Put("leaderboards/global/power", {{"ada", {{"score", 900}}}, {"bob", {{"score", 1200}, {"rank", 1}}}});
  GoOnline();
  const auto board = MakeRef<LifetimeLeaderboard>(LifetimeLeaderboard::LEADERBOARD_ID_POWER);
  Settle();
  for (int fetch = 0; fetch < 3; ++fetch) {
    Loop().Await(board->RefreshLeaderboard());
    Settle();
  }
  ASSERT_EQ(board->currentScores.size(), 2u);
  std::map<std::string, int32_t> places;
  for (const Ref<LeaderboardRecord>& row : board->currentScores)
    places[row->ScoreData().userId] = row->ScoreData().rank;
  EXPECT_EQ(places, (std::map<std::string, int32_t>{{"ada", 2}, {"bob", 1}}));
  EXPECT_EQ(board->DisplayName(), "Power");
  EXPECT_TRUE(board->RewardTiers().empty());
  EXPECT_EQ(board->ScoreIcon(), "");

  // Once the player has an entry, it is their row, in its place among the best.
  Server().Put("leaderboards/global/power/" + Arena().localArenaPlayer->userId, {{"score", 50}});
  Loop().Await(board->RefreshLeaderboard());
  Settle();
  EXPECT_EQ(board->currentScores.size(), 3u);
  EXPECT_EQ(board->LocalPlayerRecord()->ScoreData().rank, 3);
}

}  // namespace
}  // namespace velmora
