/*
 * Checks what joining a guild changes on the player's side when the server accepts and when it
 * refuses. Join starts the request, sees that guild actions are held, and then awaits the answer.
 * Each test afterwards compares the request sent, the local guild and the saved time of joining.
 */
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/guild_joining_service.h"
#include "game/guilds/records/guild_item_data.h"
#include "support/online_test.h"

namespace velmora {
namespace {

class GuildJoiningTest : public OnlineTest {
 protected:
  // The service is bound before the base set-up and before going online, so it is already in the
  // container when they run.
  void SetUp() override {
    container.Bind<GuildJoiningService>().As<IGuildJoiningService>();
    OnlineTest::SetUp();
    GoOnline();
  }

  BackendResult<bool> Join(const std::string& inviteKey) {
    const auto join = Get<IGuildJoiningService>().Join("g1", inviteKey, {}, "Profile");
    // Checked between the call and the wait, because the hold must be in place before the server
    // has answered.
    EXPECT_FALSE(Session().AllowGuildInteractions());
    return Loop().Await(join);
  }
};

TEST_F(GuildJoiningTest, AJoinHoldsOtherGuildActionsUntilTheServerAnswersThenSetsTheGuildAndItsTime) {
  Server().Put("guilds/base/g1", {{"displayName", "Oaks"}});
  // Moves the clock on so that the time of joining differs from the one saved earlier.
  clock.Advance(TimeSpan::FromHours(30));
  const BackendResult<bool> joined = Join("invite-7");
  ASSERT_TRUE(joined.IsOk());
  EXPECT_EQ(Server().Calls("guilds-join").at(0), Json({{"guildId", "g1"}, {"inviteMessageKey", "invite-7"}}));
  EXPECT_TRUE(Session().AllowGuildInteractions());
  EXPECT_EQ(Arena().localArenaPlayer->GuildId(), "g1");
  EXPECT_EQ(Me().Data().lastGuildJoinRoundedTimestamp, ToRoundedTimestamp(clock.Now()));
}

TEST_F(GuildJoiningTest, ARefusalIsTheServersAndLeavesNoJoinBehind) {
  Server().Refuse("guilds-join", "full", ErrorCodes::Guilds::GuildIsFull);
  const int64_t before = Me().Data().lastGuildJoinRoundedTimestamp;
  const BackendResult<bool> joined = Join("");
  ASSERT_FALSE(joined.IsOk());
  EXPECT_EQ(joined.Error().code, ErrorCodes::Guilds::GuildIsFull);
  // An empty invite key is left out of the request altogether instead of being sent as an empty
  // string.
  EXPECT_EQ(Server().Calls("guilds-join").at(0), Json({{"guildId", "g1"}}));
  EXPECT_TRUE(Session().AllowGuildInteractions());
  EXPECT_EQ(Arena().localArenaPlayer->GuildId(), "");
  EXPECT_EQ(Me().Data().lastGuildJoinRoundedTimestamp, before);
}

}  // namespace
}  // namespace velmora
