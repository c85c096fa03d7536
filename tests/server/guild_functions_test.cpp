/*
 * Plays the guild functions through the wire as players would call them, then reads the database
 * back to see what each call left there. A guild lives in several places that must agree: its
 * summary under guilds/base, its members under guilds/extended, and a guildId with a rank under
 * the player's own record. Most tests found a guild, let others join, leave or be kicked, and
 * compare those places after each step. Time moves by the test's clock, since joining and founding
 * are held to an interval, and Seed writes states directly that would take many calls to reach.
 */
#include "game/backend/gateway/error_codes.h"
#include "server/requests/text_checks.h"
#include "server/saved_heroes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using namespace ErrorCodes::Guilds;
using ErrorCodes::General::MissingParam;
using ErrorCodes::General::PermissionDenied;

// In milliseconds, 3,600,000 of them, the unit that Later takes.
constexpr int64_t HOUR = 60 * 60 * 1000;

// Three players of known power, Ann 500, Bob 900 and Cat 700, stand ready before each test, so the
// sums below can be worked out by hand: Ann and Bob together make 1400. The join interval is set
// to 12 hours here, and the tests of time rely on that number.
class GuildFunctionsTest : public WireTest {
 protected:
  GuildFunctionsTest() : WireTest(LoadWith({{"remote_config.json", R"({"guildJoinIntervalHours": 12})"}})) {
    // Each with a save whose heroes weigh the power that they report, which the server takes no higher.
    for (auto [player, name, power] : {std::tuple(&ann, "Ann", 500), {&bob, "Bob", 900}, {&cat, "Cat", 700}}) {
      // The save goes up before the record, so that the server already knows heroes of that weight
      // when the power is reported. Dan, further down, shows the case without a save.
      UploadSaveOfPower(*player, power);
      player->SaveRecord(name, {{"power", power}});
    }
  }

  // A complete and valid set of arguments, so that a test changes one field and knows that this
  // field caused the refusal. joinType 0 is open to all who have the power, 1 takes the invited
  // only.
  static Json Fields(const std::string& name, int joinType = 0, int requiredPower = 0) {
    return {{"name", name},
            {"description", "We hold the pass."},
            {"requiredPower", requiredPower},
            {"joinType", joinType},
            {"bannerSymbol", 2},
            {"bannerColor", "3366ccff"},
            {"bannerShape", 1}};
  }
  // Founds a guild and gives its id.
  std::string Found(Peer& leader, const std::string& name, int joinType = 0, int requiredPower = 0) {
    const Json reply = leader.Call("guilds-create", Fields(name, joinType, requiredPower));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that gives a string.
    EXPECT_TRUE(reply.contains("guildId")) << reply;
    return reply.value("guildId", "");
  }
  // Read by Cat, who is often in no guild or in another one, so these reads also show that
  // outsiders see a guild's summary and members.
  Json Summary(const std::string& guildId) { return cat.Read("guilds/base/" + guildId); }
  Json Members(const std::string& guildId) { return cat.Read("guilds/extended/" + guildId + "/members"); }
  static Json GuildOf(Peer& player) { return player.Read("users/" + player.id + "/guild"); }
  // The inbox's messages, without their keys.
  static std::vector<Json> Inbox(Peer& player) {
    std::vector<Json> messages;
    // Kept in a variable, because items() only refers to the value that it walks; over a temporary
    // the loop would read one already destroyed. A player without messages gives an empty list.
    const Json inbox = player.Read("messages/" + player.id);
    for (const auto& [key, message] : inbox.items()) messages.push_back(message);
    return messages;
  }
  // Precondition: the inbox holds at least one message, since an empty one has no first key. Tests
  // that need a certain invitation see to it that no other message is there.
  static std::string FirstKey(Peer& player) {
    const Json inbox = player.Read("messages/" + player.id);
    return inbox.begin().key();
  }
  void Later(int64_t ms) { clock.Advance(TimeSpan::FromMilliseconds(static_cast<double>(ms))); }

  // Members are built before the constructor's body runs, so the loop there can already take Cat's
  // address. Ann, Bob and the server come from the base class.
  Peer cat{server};
};

TEST_F(GuildFunctionsTest, TheFounderLeadsAGuildThatEverybodySees) {
  const std::string guildId = Found(ann, "  Wolves of the Vale ");
  // Two values are stored otherwise than sent: the name loses the spaces around it, and the
  // banner's colour turns to capitals, 3366ccff to 3366CCFF.
  EXPECT_EQ(Summary(guildId), Json::parse(R"({"displayName": "Wolves of the Vale", "description": "We hold the pass.",
      "joinType": 0, "requiredPower": 0, "totalPower": 500, "memberCount": 1,
      "banner": {"shape": 1, "color": "3366CCFF", "symbol": 2}})"));
  EXPECT_EQ(Members(guildId)[ann.id]["rank"], 1);
  EXPECT_EQ(Members(guildId)[ann.id]["power"], 500);
  EXPECT_EQ(GuildOf(ann), (Json{{"guildId", guildId}, {"rank", 1}}));
  // One guild at a time, and one name for one guild, whatever its case.
  EXPECT_EQ(ann.Call("guilds-create", Fields("Other")), AlreadyInGuild);
  // Bob is in no guild, so only the name can stand in his way. The next check shows that the
  // refused founding did not enter him in one either.
  EXPECT_EQ(bob.Call("guilds-create", Fields("WOLVES OF THE VALE")), NameAlreadyExist);
  EXPECT_EQ(GuildOf(bob), nullptr);

  // A player without a party for the arena counts with the power of their whole army, no more than a new game's
  // hero while the server holds no save of theirs.
  Peer dan(server);
  dan.SaveRecord("Dan", {{"power", 0}, {"totalArmyPower", 31}});
  ASSERT_EQ(dan.Call("guilds-join", {{"guildId", guildId}}), DONE);
  // His power for the arena is 0, so the 31 of his whole army counts, and the guild's total
  // becomes 500 + 31 = 531.
  EXPECT_EQ(Members(guildId)[dan.id]["power"], 31);
  EXPECT_EQ(Summary(guildId)["totalPower"], 531);
}

TEST_F(GuildFunctionsTest, NamesAndDescriptionsThatShowNothingOrHoldTagsAreRefusedAndChangeNothing) {
  // The third name is not empty as bytes, but its characters, zero-width spaces and a Hangul
  // filler, draw nothing on the screen. The others are blank, hold tags, are too long or break the
  // line.
  for (const char* name : {"", "   ", "\u200b\u3164\u200b", "<color=red>Wolves</color>", "Wol<b>ves",
                           "A name that is far too long for a banner", "Line\nbreak"}) {
    EXPECT_EQ(ann.Call("guilds-create", Fields(name)), NameIsOffensive) << name;
  }
  // A bad description is answered with MissingParam, where a bad name has an error of its own. The
  // last one starts with the mark that turns the direction of the text after it.
  for (const char* description : {"<size=90>LOOK</size>", "\u200b\u200b", "\u202eevil"}) {
    Json fields = Fields("Wolves");
    fields["description"] = description;
    EXPECT_EQ(ann.Call("guilds-create", fields), MissingParam) << description;
  }
  Json badColour = Fields("Wolves");
  badColour["bannerColor"] = "red";
  EXPECT_EQ(ann.Call("guilds-create", badColour), MissingParam);
  // No guild at all is stored, so none of the refused calls above left a part of one behind.
  EXPECT_EQ(cat.Read("guilds/base"), nullptr);
  EXPECT_EQ(GuildOf(ann), nullptr);
  // Plain words may hold the signs that tags are made of.
  EXPECT_TRUE(TextChecks::IsShownText("5 < 7 and 9 > 8, <3", 200, false));
  EXPECT_TRUE(TextChecks::IsShownText("Ours.\nCome in.", 200, true));
  // The length is counted in characters and not in bytes: these three take nine bytes in UTF-8 and
  // fit a limit of 3, while the same text with one sign more does not.
  EXPECT_TRUE(TextChecks::IsShownText("\u72fc\u306e\u8c37", 3, false));
  EXPECT_FALSE(TextChecks::IsShownText("\u72fc\u306e\u8c37!", 3, false));
}

TEST_F(GuildFunctionsTest, AnOpenGuildTakesThoseWithThePowerItAsksUntilItIsFull) {
  // Ann founds it with 500 of her own, so the power asked for binds those who join and not the
  // founder. Cat's 700 falls short of 800, and Bob's 900 is enough.
  const std::string guildId = Found(ann, "Wolves", 0, 800);
  EXPECT_EQ(cat.Call("guilds-join", {{"guildId", guildId}}), RequirementsNotMet);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", "nowhere"}}), GuildDoesNotExist);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  EXPECT_EQ(GuildOf(bob), (Json{{"guildId", guildId}, {"rank", 0}}));
  EXPECT_EQ(Summary(guildId)["memberCount"], 2);
  EXPECT_EQ(Summary(guildId)["totalPower"], 1400);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), AlreadyInGuild);

  // Eight rows, m2 to m9, which with Ann and Bob make ten members. The count in the summary is
  // stored apart from the rows, so it is seeded to match.
  for (int i = 2; i < 10; ++i) Seed("guilds/extended/" + guildId + "/members/m" + std::to_string(i), {{"rank", 0}});
  Seed("guilds/base/" + guildId + "/memberCount", 10);
  // With no power asked for, Cat's 700 can no longer be the reason, and only the full guild is
  // left to refuse her.
  Seed("guilds/base/" + guildId + "/requiredPower", 0);
  EXPECT_EQ(cat.Call("guilds-join", {{"guildId", guildId}}), GuildIsFull);
}

TEST_F(GuildFunctionsTest, APlayerJoinsOrFoundsOnceInTheInterval) {
  const std::string guildId = Found(ann, "Wolves");
  ASSERT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  // Bob joined and left at the same moment of the clock. After 11 hours both joining and founding
  // are refused, and one hour more makes exactly 12, which is already enough.
  Later(11 * HOUR);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), PermissionDenied);
  EXPECT_EQ(bob.Call("guilds-create", Fields("Bears")), PermissionDenied);
  Later(HOUR);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
}

// Only a member leaves, and one who has left is in no guild and no longer counted in it.
TEST_F(GuildFunctionsTest, APlayerInNoGuildCannotLeaveOne) {
  EXPECT_EQ(ann.Call("guilds-leave"), NotAMember);
  const std::string guildId = Found(ann, "Wolves");
  ASSERT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  EXPECT_EQ(GuildOf(bob), nullptr);
  // The player's own record and the guild's list of members are separate places, so leaving must
  // clear both and lower the count as well.
  EXPECT_FALSE(Members(guildId).contains(bob.id));
  EXPECT_EQ(Summary(guildId)["memberCount"], 1);
  EXPECT_EQ(bob.Call("guilds-leave"), NotAMember);
}

TEST_F(GuildFunctionsTest, AnInviteOnlyGuildTakesThoseItsLeaderInvited) {
  const std::string guildId = Found(ann, "Wolves", 1);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), InvalidInvite);
  // A request reaches the leader once, however often it is sent.
  EXPECT_EQ(bob.Call("guilds-requestInvite", {{"guildId", guildId}}), DONE);
  // The repeated request is answered as done, not as an error, yet adds no second message.
  EXPECT_EQ(bob.Call("guilds-requestInvite", {{"guildId", guildId}}), DONE);
  ASSERT_EQ(Inbox(ann).size(), 1u);
  // Each message's row reads what it is, not a reward's default.
  EXPECT_EQ(Inbox(ann)[0], (Json{{"type", 7},
                                 {"time", Now()},
                                 {"didCollect", false},
                                 {"guildId", guildId},
                                 {"requestedBy", bob.id},
                                 {"displayText", "Request to join Wolves"}}));

  ASSERT_EQ(ann.Call("guilds-inviteMember", {{"userId", bob.id}}), DONE);
  ASSERT_EQ(Inbox(bob).size(), 1u);
  // The invitation carries a copy of the guild's name, description and banner along with its id.
  EXPECT_EQ(Inbox(bob)[0], (Json{{"type", 6},
                                 {"time", Now()},
                                 {"didCollect", false},
                                 {"guildId", guildId},
                                 {"invitedBy", ann.id},
                                 {"displayText", "Invitation to Wolves"},
                                 {"displayName", "Wolves"},
                                 {"description", "We hold the pass."},
                                 {"banner", {{"shape", 1}, {"color", "3366CCFF"}, {"symbol", 2}}}}));
  // Nobody joins with another's invitation, nor with one for another guild.
  EXPECT_EQ(cat.Call("guilds-join", {{"guildId", guildId}, {"inviteMessageKey", FirstKey(bob)}}), InvalidInvite);
  // Bears is an open guild, which Bob could join without any invitation. A key that he does send
  // is checked all the same, and one for Wolves is refused. These refusals do not use the
  // invitation up, since it still lets him into Wolves right after.
  const std::string otherId = Found(cat, "Bears");
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", otherId}, {"inviteMessageKey", FirstKey(bob)}}), InvalidInvite);
  EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}, {"inviteMessageKey", FirstKey(bob)}}), DONE);
  EXPECT_EQ(GuildOf(bob)["guildId"], guildId);
  // Only a leader invites, and only players without a guild.
  EXPECT_EQ(bob.Call("guilds-inviteMember", {{"userId", cat.id}}), PermissionDenied);
  // Cat leads Bears by now, so neither an invitation nor a request of her own can bring her to
  // Wolves.
  EXPECT_EQ(ann.Call("guilds-inviteMember", {{"userId", cat.id}}), AlreadyInGuild);
  EXPECT_EQ(ann.Call("guilds-inviteMember", {{"userId", "nobody"}}), ErrorCodes::Users::MissingUser);
  EXPECT_EQ(cat.Call("guilds-requestInvite", {{"guildId", guildId}}), AlreadyInGuild);
}

// After a kick the same invitation joined the invite-only guild again a day later: one serves once, and a kick
// withdraws those that wait.
TEST_F(GuildFunctionsTest, AnInvitationServesOnceAndAKickWithdrawsIt) {
  const std::string guildId = Found(ann, "Wolves", 1);
  ASSERT_EQ(ann.Call("guilds-inviteMember", {{"userId", bob.id}}), DONE);
  // The key is noted before the join, so that the very same arguments can be sent again
  // afterwards.
  const Json withKey = {{"guildId", guildId}, {"inviteMessageKey", FirstKey(bob)}};
  ASSERT_EQ(bob.Call("guilds-join", withKey), DONE);
  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  // A day is longer than the 12 hours of the interval, so what refuses Bob next is the invitation
  // and not the pace of joining.
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(bob.Call("guilds-join", withKey), InvalidInvite);

  // Invited again, kicked, and a day later the invitation that waited is no more.
  Seed(std::string("messages/") + bob.id, nullptr);
  // Bob's inbox has just been emptied, so FirstKey can only find the new invitation.
  ASSERT_EQ(ann.Call("guilds-inviteMember", {{"userId", bob.id}}), DONE);
  const Json again = {{"guildId", guildId}, {"inviteMessageKey", FirstKey(bob)}};
  ASSERT_EQ(bob.Call("guilds-join", again), DONE);
  // Cat is invited before Bob is kicked, so that her invitation is waiting while the kick does its
  // work. It must still be good at the end.
  ASSERT_EQ(ann.Call("guilds-inviteMember", {{"userId", cat.id}}), DONE);
  ASSERT_EQ(ann.Call("guilds-kickMember", {{"guildId", guildId}, {"userId", bob.id}}), DONE);
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(bob.Call("guilds-join", again), InvalidInvite);
  // Another player's invitation stays good.
  EXPECT_EQ(cat.Call("guilds-join", {{"guildId", guildId}, {"inviteMessageKey", FirstKey(cat)}}), DONE);
}

TEST_F(GuildFunctionsTest, TheLeaderRemovesMembersAndALeaderWhoGoesLeavesTheStrongestInCharge) {
  const std::string guildId = Found(ann, "Wolves");
  ASSERT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  ASSERT_EQ(cat.Call("guilds-join", {{"guildId", guildId}}), DONE);
  EXPECT_EQ(bob.Call("guilds-kickMember", {{"guildId", guildId}, {"userId", cat.id}}), PermissionDenied);
  // A leader cannot kick herself; leaving is the way out, and it hands the guild on.
  EXPECT_EQ(ann.Call("guilds-kickMember", {{"guildId", guildId}, {"userId", ann.id}}), MissingParam);
  EXPECT_EQ(ann.Call("guilds-kickMember", {{"guildId", guildId}, {"userId", cat.id}}), DONE);
  EXPECT_EQ(GuildOf(cat), nullptr);
  EXPECT_EQ(ann.Call("guilds-kickMember", {{"guildId", guildId}, {"userId", cat.id}}), NotAMember);
  EXPECT_EQ(Summary(guildId)["memberCount"], 2);

  ASSERT_EQ(ann.Call("guilds-leave"), DONE);
  EXPECT_EQ(ann.Call("guilds-leave"), NotAMember);
  // The rank is held twice, in Bob's own record and in his row among the members, and both must
  // make him leader.
  EXPECT_EQ(GuildOf(bob)["rank"], 1);
  EXPECT_EQ(Members(guildId)[bob.id]["rank"], 1);
  // The total follows those who went: 500 + 900 + 700, less Cat's 700 and Ann's 500, leaves Bob's
  // 900.
  EXPECT_EQ(Summary(guildId)["totalPower"], 900);
  // The last to go takes the guild and its chat along.
  Seed("chats/guilds/" + guildId + "/k", {{"text", "bye"}});
  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  EXPECT_EQ(Summary(guildId), nullptr);
  EXPECT_EQ(Members(guildId), nullptr);
  EXPECT_EQ(bob.Read("chats/guilds/" + guildId), DENIED);
  // Bob is denied the chat because he is no longer a member, which says nothing about whether it
  // still exists. Writing the guild back into his record lets him read again, and the null then
  // shows that the chat is gone.
  Seed("users/" + bob.id + "/guild", {{"guildId", guildId}});
  EXPECT_EQ(bob.Read("chats/guilds/" + guildId), nullptr);
}

TEST_F(GuildFunctionsTest, OnlyTheLeaderEditsTheGuild) {
  const std::string guildId = Found(ann, "Wolves");
  Found(cat, "Bears");
  ASSERT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  // The 20000 asked for is more than either member has. Both stay, as the count of 2 below shows:
  // the demand is for those who join later.
  Json fields = Fields("Grey Wolves", 1, 20000);
  fields["guildId"] = guildId;
  EXPECT_EQ(bob.Call("guilds-update", fields), PermissionDenied);
  fields["name"] = "bears";
  EXPECT_EQ(ann.Call("guilds-update", fields), NameAlreadyExist);
  // The guild's own name does not count as taken, so a leader can keep it while changing the rest.
  fields["name"] = "Wolves";
  EXPECT_EQ(ann.Call("guilds-update", fields), DONE);
  EXPECT_EQ(Summary(guildId)["joinType"], 1);
  EXPECT_EQ(Summary(guildId)["requiredPower"], 20000);
  EXPECT_EQ(Summary(guildId)["memberCount"], 2);
}

TEST_F(GuildFunctionsTest, GuildsAreFoundByNameAndOfferedWithThoseThePlayerMayJoinFirst) {
  const std::string wolves = Found(ann, "Wolves of the Vale");
  const std::string bears = Found(bob, "Bears", 0, 100000);
  const std::string hawks = Found(cat, "Vale Hawks", 1);
  const auto ids = [](const Json& guilds) {
    std::vector<std::string> listed;
    for (const Json& guild : guilds["items"]) listed.push_back(guild["guildId"]);
    return listed;
  };
  // The word is found anywhere in the name and in any case: at the start of Vale Hawks, at the end
  // of Wolves of the Vale. The order is checked too, and the index 1 below depends on it.
  EXPECT_THAT(ids(bob.Call("guilds-searchByName", {{"name", "VALE"}})), testing::ElementsAre(hawks, wolves));
  // Each as it is stored, with its id.
  Json listed = Summary(wolves);
  listed["guildId"] = wolves;
  EXPECT_EQ(bob.Call("guilds-searchByName", {{"name", "vale"}})["items"][1], listed);
  // A search for nothing but spaces finds no guild, rather than all of them.
  EXPECT_EQ(bob.Call("guilds-searchByName", {{"name", "  "}}), (Json{{"items", Json::array()}}));
  Peer dan(server);
  dan.SaveRecord("Dan", {{"power", 50}});
  // With a power of 50 Dan may join only Wolves, which is open and asks for none. Bears asks for
  // 100000 and Hawks takes the invited only, yet both are still listed after it.
  EXPECT_THAT(ids(dan.Call("guilds-getGuildsForUser")), testing::ElementsAre(wolves, bears, hawks));
}

}  // namespace
}  // namespace velmora::server
