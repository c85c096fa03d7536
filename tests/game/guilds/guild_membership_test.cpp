/*
 * Checks founding and leaving a guild against a scripted server: who pays, when the local guild
 * changes and when a report is sent. A founding has two steps, Found, which pays once the server
 * agrees, and WelcomeFounder, which saves the time of joining and reports. A leaving works the
 * other way round: the guild is cleared at once and given back if the server refuses, with one
 * exception.
 */
#include <algorithm>

#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_membership_service.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "support/online_test.h"

namespace velmora {
namespace {

class GuildMembershipTest : public OnlineTest {
 protected:
  void SetUp() override {
    container.Bind<GuildMembershipService>().As<IGuildMembershipService>();
    OnlineTest::SetUp();
    GoOnline();
  }

  IGuildMembershipService& Membership() { return Get<IGuildMembershipService>(); }
  // Counts recorded calls by their opening text. The comma after the name keeps an event from
  // being counted for another whose name merely begins the same way.
  int Reported(const std::string& event) {
    const std::vector<std::string> events = Get<FakeAnalyticsManager>().CallsOf("ReportGenericEvent");
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& call) {
      return call.starts_with("ReportGenericEvent(" + event + ",");
    }));
  }

  // Puts the player into a guild locally, without a request to the server, so the call counts
  // cover only what the test itself does.
  void JoinOaks() {
    const auto oaks = MakeRef<GuildItemData>();
    oaks->guildId = "g1";
    oaks->displayName = "Oaks";
    Arena().SetGuildForLocalPlayer(oaks);
  }
};

TEST_F(GuildMembershipTest, AFoundingPaysOnlyWhenTheServerFoundsAndCountsAsAJoinOnceTheFounderIsWelcomed) {
  Me().AddGold(GuildDataConsts::GUILD_CREATION_COST + 10);
  // Read after gold is added, so both checks below measure only what the founding takes.
  const int64_t gold = Me().Gold();
  const int64_t joinedAt = Me().Data().lastGuildJoinRoundedTimestamp;
  GuildItemData guild;
  guild.displayName = "Oaks";

  Server().Refuse("guilds-create", "taken", ErrorCodes::Guilds::NameAlreadyExist);
  const BackendResult<bool> refused = Loop().Await(Membership().Found(guild));
  ASSERT_FALSE(refused.IsOk());
  EXPECT_EQ(refused.Error().code, ErrorCodes::Guilds::NameAlreadyExist);
  // The refusal must cost nothing, since the same gold pays for the second attempt.
  EXPECT_EQ(Me().Gold(), gold);

  Server().Reply("guilds-create", true);
  clock.Advance(TimeSpan::FromHours(30));
  ASSERT_TRUE(Loop().Await(Membership().Found(guild)).IsOk());
  // The refused attempt is counted here as well, so a successful founding sends a single request.
  EXPECT_EQ(Server().Calls("guilds-create").size(), 2u);
  EXPECT_EQ(Me().Gold(), gold - GuildDataConsts::GUILD_CREATION_COST);
  // The time of the join and the report wait for the welcome.
  EXPECT_EQ(Me().Data().lastGuildJoinRoundedTimestamp, joinedAt);
  EXPECT_EQ(Reported("CreateGuild"), 0);

  Membership().WelcomeFounder();
  EXPECT_EQ(Me().Data().lastGuildJoinRoundedTimestamp, ToRoundedTimestamp(clock.Now()));
  EXPECT_EQ(Reported("CreateGuild"), 1);
}

TEST_F(GuildMembershipTest, ALeavingTakesThePlayerOutAtOnceAndHoldsGuildActionsUntilTheServerAnswers) {
  JoinOaks();
  // Not awaited yet: the next two checks must see the state before the server has answered, with
  // actions held and the guild already gone.
  const auto leaving = Membership().Leave();
  EXPECT_FALSE(Session().AllowGuildInteractions());
  EXPECT_EQ(Arena().localArenaPlayer->GuildId(), "");
  ASSERT_TRUE(Loop().Await(leaving).IsOk());
  EXPECT_EQ(Server().Calls("guilds-leave").size(), 1u);
  EXPECT_TRUE(Session().AllowGuildInteractions());
  EXPECT_EQ(Arena().localArenaPlayer->GuildId(), "");
  EXPECT_EQ(Reported("LeaveGuild"), 1);
}

// A refused leaving gives the guild back, unless the server says that the player was in none.
TEST_F(GuildMembershipTest, ARefusedLeavingGivesTheGuildBackUnlessThePlayerWasInNone) {
  // Pairs each refusal with the guild expected afterwards. When the server says the player is not
  // a member, there is nothing to give back, so the id stays empty.
  const struct {
    int32_t code;
    std::string guildAfter;
  } cases[] = {{ErrorCodes::Guilds::GuildDoesNotExist, "g1"}, {ErrorCodes::Guilds::NotAMember, ""}};
  for (const auto& refusal : cases) {
    // Joined anew in each round, because a round may end without a guild.
    JoinOaks();
    Server().Refuse("guilds-leave", "no", refusal.code);
    const BackendResult<bool> left = Loop().Await(Membership().Leave());
    ASSERT_FALSE(left.IsOk());
    EXPECT_EQ(left.Error().code, refusal.code);
    EXPECT_TRUE(Session().AllowGuildInteractions());
    EXPECT_EQ(Arena().localArenaPlayer->GuildId(), refusal.guildAfter) << refusal.code;
  }
  // Neither refusal is reported as a leaving, not even the one that ends with the player in no
  // guild.
  EXPECT_EQ(Reported("LeaveGuild"), 0);
}

}  // namespace
}  // namespace velmora
