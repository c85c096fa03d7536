/*
 * Exercises the hub behind Arena() against a scripted backend: sign-in, player and guild records,
 * inbox messages, reports and name changes. A typical test puts records or canned replies on
 * Server(), calls GoOnline(), changes something and calls Settle() so that pending work reaches
 * the game before the expectations run. Records put on the server show up in Me() and
 * localArenaPlayer, and the game's own requests are read back through Server().Calls. Whatever
 * must shape the sign-in itself, such as a clock reply or a blocked flag, has to be in place
 * before GoOnline().
 */
#include <set>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/players/arena_name_change.h"
#include "game/arena/players/arena_permissions.h"
#include "game/arena/players/arena_profile_rules.h"
#include "game/arena/players/reporter.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/events/live/live_event_data.h"
#include "game/guilds/guilds_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/save/places/player_mine_data.h"
#include "game/session/i_support_mail.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/inbox/player_messages_manager.h"
#include "support/fakes/fake_player_notices.h"
#include "support/log_capture.h"
#include "support/online_test.h"
#include "support/scripted_random.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ArenaManagerTest : public OnlineTest {
 protected:
  // An empty guildId writes null in place of the guild node, which leaves the player without a
  // guild. The write is settled here, so callers can check the result at once.
  void PutMe(const std::string& guildId, int32_t rank = 0) {
    Server().Put("users/me/guild", guildId.empty() ? Json() : Json{{"guildId", guildId}, {"rank", rank}});
    Settle();
  }
  // The reply is worked out from the clock at the moment of this call and only waits to be served,
  // so call it before the sign-in that should see it. A negative offset puts the server behind the
  // device.
  void SetServerClockAhead(int64_t milliseconds) {
    Server().Reply("users-getServerTime", {{"serverTime", InHours(0) + milliseconds}});
  }
};

TEST_F(ArenaManagerTest, SignsInAtMostEveryQuarterHourButChecksTheClockEachTime) {
  EXPECT_FALSE(Arena().IsReady());
  GoOnline();
  EXPECT_TRUE(Arena().IsReady());
  EXPECT_TRUE(Arena().localArenaPlayer->IsLoaded());
  EXPECT_THAT(Server().Calls("users-login"), SizeIs(1));

  int completions = 0;
  // The second step starts where the first ended: at 899 seconds the sign-in is still fresh and
  // the count stays at 1, and one second more makes 900, a full quarter hour, which allows the
  // second sign-in.
  for (const auto& [seconds, logins] : {std::pair{899, 1}, {1, 2}}) {
    clock.Advance(TimeSpan::FromSeconds(seconds));
    Arena().LoginToFirebase([&] { ++completions; });
    Settle();
    EXPECT_THAT(Server().Calls("users-login"), SizeIs(logins));
  }
  // The completion runs for the skipped sign-in too, so a caller waiting on it isn't left hanging.
  EXPECT_EQ(completions, 2);
  // Three checks are the one from GoOnline() and one from each later call, whether or not that
  // call signed in again.
  EXPECT_THAT(Server().Calls("users-validateClientData"), SizeIs(3));
  EXPECT_THAT(Server().Calls("sales-getSalesData"), SizeIs(1));
}

// The test bench's debug player has no account of its own: with sign-in off, nothing of it reaches the backend.
TEST_F(ArenaManagerTest, WithSignInOffTheHubNeitherSignsInNorLoadsItsRecord) {
  Arena().SetAllowBackendLogin(false);
  GoOnline();
  Arena().LoginToFirebase([] { FAIL() << "The sign-in ran"; });
  Settle();
  EXPECT_FALSE(Arena().IsReady());
  EXPECT_FALSE(Arena().localArenaPlayer->IsLoaded());
  EXPECT_THAT(Server().Calls("users-login"), IsEmpty());
  EXPECT_THAT(Server().Calls("users-getServerTime"), IsEmpty());
}

// A blocked account still has its record, and stays off online play by it; what goes wrong in its game is no longer
// reported.
TEST_F(ArenaManagerTest, ABlockedAccountLoadsItsRecordAndReportsNoMoreExceptions) {
  LogCapture log;
  const auto fault = [](const std::string& what) {
    VortisanLogger::LogException(std::make_exception_ptr(std::runtime_error(what)));
  };
  // Logged while no block is known, this entry proves that the capture works, so that the missing
  // second entry can be put down to the block.
  fault("before the block");
  Server().Put("users/me/isBlocked", true);
  GoOnline();
  EXPECT_TRUE(Arena().localArenaPlayer->isBlocked);
  EXPECT_TRUE(Arena().localArenaPlayer->IsLoaded());
  fault("after the block");
  EXPECT_THAT(log.breadcrumbs, testing::Contains(HasSubstr("before the block")));
  EXPECT_THAT(log.breadcrumbs, testing::Not(testing::Contains(HasSubstr("after the block"))));
}

TEST_F(ArenaManagerTest, AClockMoreThanFourHoursOutBlocksTheGame) {
  // 14,400,000 ms is exactly four hours and still passes. The second half goes one millisecond
  // further, and in the other direction, so the limit is inclusive and the size of the gap counts,
  // not its sign.
  SetServerClockAhead(14'400'000);
  GoOnline();
  EXPECT_EQ(Screens().Count("BlockPlayerFromPlaying"), 0);

  SetServerClockAhead(-14'400'001);
  Arena().LoginToFirebase([] { FAIL() << "The sign-in went on"; });
  Settle();
  EXPECT_THAT(Screens().CallsOf("BlockPlayerFromPlaying"), ElementsAre(HasSubstr("device clock")));
}

TEST_F(ArenaManagerTest, AClockThatTheServerRejectsEndsBoostsAndEmptiesTheMines) {
  // Both values must be set before GoOnline(), since the rejection arrives during the sign-in. The
  // boost is cut from five hours ahead to the present moment, not to zero, while the 900 waiting
  // in the mine is lost.
  Me().Party().at(0)->Data()->boostEndTime = InHours(5);
  const auto mine = Me().Data().revealedMines.emplace_back(MakeRef<PlayerMineData>());
  mine->savedCurrencyToCollect = 900;
  Server().Reply("users-validateClientData", {{"isTimeValid", false}});
  GoOnline();
  EXPECT_EQ(Me().Party().at(0)->Data()->boostEndTime, InHours(0));
  EXPECT_EQ(mine->savedCurrencyToCollect, 0);
}

TEST_F(ArenaManagerTest, AnUnknownPlayerIsThereAtOnceAndFillsInLater) {
  Server().Put("users/ada", {{"name", "Ada"}, {"lastSeenTime", InHours(-0.5)}, {"guild", {{"guildId", "owls"}}}});
  Server().Put("guilds/base/owls", {{"displayName", "Night Owls"}});
  GoOnline();
  const Ref<ArenaExtendedPlayer> ada = Arena().GetPlayer("ada");
  // No Settle() has run since GetPlayer, so this is the placeholder name of a record still on its
  // way.
  EXPECT_EQ(ada->DisplayName(), "No Name");
  Settle();
  // The answer fills the same object in place. Code that kept the first Ref therefore sees the
  // loaded name without asking again.
  EXPECT_EQ(Arena().GetPlayer("ada"), ada);
  EXPECT_EQ(ada->DisplayName(), "Ada");
  EXPECT_EQ(ada->SubDisplayName(), "Night Owls");

  // Ada was last seen half an hour before the start, so the three rounds look at her 30, 60 and 90
  // minutes after that, and each lands in a different status.
  for (const auto status : {OnlineStatusType::Online, OnlineStatusType::RecentlyOnline, OnlineStatusType::Offline}) {
    EXPECT_EQ(ada->OnlineStatus(), status);
    clock.Advance(TimeSpan::FromMinutes(30));
  }
  EXPECT_EQ(Arena().GetPlayer("me"), Arena().localArenaPlayer);
  EXPECT_EQ(Arena().GetPlayerName(""), "");
  EXPECT_THAT(ArenaManager::GenerateUserName("a"), EndsWith("2626"));
  // The sums run over UTF-16 code units, not over the bytes of UTF-8 (which give 6061 and 9608).
  EXPECT_THAT(ArenaManager::GenerateUserName("\u00e9"), EndsWith("5658"));
  // This one character is a surrogate pair, two code units, so it checks that both halves enter
  // the sum.
  EXPECT_THAT(ArenaManager::GenerateUserName("\U0001F600"), EndsWith("3885"));
}

// A new account has no record until the game makes one: it is the local player's name and power that go into it,
// not a blank record's "No Name" and 0.
class NewAccountTest : public ArenaManagerTest {
 protected:
  // Removes the account's record and sets the local name before going online, because the new
  // record is built during the sign-in. Returns the last record the game sent, or null if it sent
  // none.
  Json SignInAs(const std::string& name) {
    Server().Put("users/me", nullptr);
    Me().SetName(name);
    GoOnline();
    const std::vector<Json> saves = Server().Calls("users-updateUserData");
    return saves.empty() ? Json() : saves.back();
  }
};

TEST_F(NewAccountTest, ItsRecordTakesTheLocalPlayersNameAndPower) {
  const Json record = SignInAs("Brave Ada");
  EXPECT_EQ(record["name"], "Brave Ada");
  EXPECT_GT(record["power"].get<int64_t>(), 0);
  EXPECT_EQ(Arena().localArenaPlayer->DisplayName(), "Brave Ada");
}

// A game begun before the sign-in has no name yet; it takes the one made from its account.
TEST_F(NewAccountTest, AGameBegunBeforeTheSignInIsNamedFromItsAccount) {
  const Json record = SignInAs("");
  EXPECT_FALSE(Me().Name().empty());
  EXPECT_EQ(record["name"], Me().Name());
}

// A game begun before its id was known drew its name's hero as it was made, as one begun online does: when the id
// comes, the name is that hero's and the id's number, and making it draws none of the game's dice, which the sign-in
// may reach mid-battle.
TEST_F(NewAccountTest, AGameNamedAsItsIdComesTakesTheHeroDrawnAsItWasMadeAndDrawsNoneOfTheGamesDice) {
  // The scripted dice note the bound of each draw, so an empty list of bounds at the end means
  // that nothing was rolled during the sign-in.
  const Ref<ScriptedRandom> dice = ScriptedRandom::Install({});
  Me().waitingNameHero = "Zed";
  const Json record = SignInAs("");
  EXPECT_EQ(Me().Name(), "Zed7267");
  EXPECT_EQ(record["name"], "Zed7267");
  // The waiting hero is used up by the naming.
  EXPECT_EQ(Me().waitingNameHero, "");
  EXPECT_THAT(dice->bounds, IsEmpty());
}

// A game restarted before its id came has no hero waiting: its hero is drawn from dice of the id's own, so that the
// game's dice stand where they stood and one id is always one name.
TEST_F(ArenaManagerTest, ANameWithNoHeroWaitingDrawsFromTheIdsOwnDice) {
  const auto draws = [] {
    std::vector<int32_t> numbers;
    for (int i = 0; i < 8; ++i) numbers.push_back(GameRandom::GetRandom().Next(1000000));
    return numbers;
  };
  // The same seed is used twice, once with no naming and once with a naming before the draws. A
  // single number taken by UserName would shift the second series and make the two differ.
  GameRandom::Seed(7);
  const std::vector<int32_t> unnamed = draws();
  GameRandom::Seed(7);
  const std::string name = ArenaManager::UserName("", "K3mLq9");
  EXPECT_EQ(draws(), unnamed);

  // The reverse check: whatever state the game's dice are in, the id alone settles the name.
  for (const int64_t seed : {1, 2, 3, 4}) {
    GameRandom::Seed(seed);
    EXPECT_EQ(ArenaManager::UserName("", "K3mLq9"), name);
  }
  std::set<std::string> heroes;
  // Cutting each name at its first digit leaves the hero. At least two different heroes must come
  // up, or a generator that ignored the id would pass the checks above.
  for (const std::string id : {"a", "b", "ab", "K3mLq9", "zz-top", "\u00e9", "0123456789"}) {
    const std::string generated = ArenaManager::UserName("", id);
    heroes.insert(generated.substr(0, generated.find_first_of("0123456789")));
  }
  EXPECT_GT(heroes.size(), 1u);
  // A given hero is used as it stands, followed by the id's number, the same 2626 that
  // GenerateUserName gives for "a".
  EXPECT_EQ(ArenaManager::UserName("Zed", "a"), "Zed2626");
}

TEST_F(ArenaManagerTest, AFriendIsListedAndLinkedOnce) {
  auto& notices = Replace<IPlayerNotices, FakePlayerNotices>();
  GoOnline();
  Arena().InviteRecievedHandler("ada");
  Settle();
  EXPECT_EQ(notices.Count("QueueNewAlly"), 1);

  // The repeated id and the text "(null)" add nothing, so three updates leave one friend.
  for (const char* id : {"ada", "ada", "(null)"}) Get<IFirebaseManager>().OnFriendUpdated(id);
  EXPECT_EQ(Arena().FriendsCount(), 1);
  // False because the link to Ada exists already.
  EXPECT_FALSE(Arena().CreateUserLink(Arena().GetPlayer("ada")));
}

TEST_F(ArenaManagerTest, FollowsTheLocalPlayersGuildAndTheirRankInIt) {
  Server().Put("guilds/base/owls", {{"displayName", "Owls"}});
  GoOnline();
  std::vector<std::string> changes;
  Arena().onArenaPlayerGuildChanged.Add([&](const std::string& guildId) { changes.push_back(guildId); });
  PutMe("owls");
  // Held on to so that the rename further down can be seen to reach this very object and not a
  // fresh copy.
  const Ref<GuildItemData> cached = Loop().Await(Arena().GetGuildsManager().GetGuildBaseData("owls"));
  EXPECT_EQ(Me().Data().guildItemData->displayName, "Owls");

  PutMe("owls", 1);
  EXPECT_TRUE(Arena().localArenaPlayer->IsGuildLeader());
  EXPECT_EQ(Me().Data().guildRank, 1);

  Server().Put("guilds/base/owls/displayName", "Night Owls");
  Settle();
  EXPECT_EQ(cached->displayName, "Night Owls");
  EXPECT_EQ(Arena().localArenaPlayer->SubDisplayName(), "Night Owls");
  // One entry, though the rank and the guild's name changed as well: the event is for a change of
  // guild, not for news about the same one.
  EXPECT_THAT(changes, ElementsAre("owls"));
}

TEST_F(ArenaManagerTest, AGuildThatCouldNotBeReadIsAskedForAgain) {
  GuildsManager& guilds = Arena().GetGuildsManager();
  // A failed read gives null and logs an error, but the failure must not be remembered, or the
  // guild would stay missing after it appears on the server.
  EXPECT_FALSE(Loop().Await(guilds.GetGuildBaseData("owls")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to get guild (owls)")));
  Server().Put("guilds/base/owls", {{"displayName", "Owls"}});
  // The stored record holds only a displayName, so the guildId must come from the key it was asked
  // by.
  EXPECT_EQ(Loop().Await(guilds.GetGuildBaseData("owls"))->guildId, "owls");
}

// A guild followed twice by one handler hears each change once; one untracking ends it, and the backend stops watching.
// A deleted guild is told with no summary, and its last summary stays to be read.
TEST_F(ArenaManagerTest, AFollowedGuildIsToldOfEachChangeOnceAndOfItsDeletion) {
  Server().Put("guilds/base/owls", {{"displayName", "Owls"}});
  Server().Put("guilds/base/larks", {{"displayName", "Larks"}});
  GoOnline();
  GuildsManager& guilds = Arena().GetGuildsManager();
  struct Follower : Tracked {
    std::vector<std::string> heard;
    void OnChange(const std::string& guildId, const Ref<GuildItemData>& guild) {
      heard.push_back(guildId + ":" + (guild ? guild->displayName : "gone"));
    }
  } follower;
  // Counted after the sign-in and before the first TrackGuild, so the listeners that the sign-in
  // opened don't blur the comparison at the end.
  const size_t watching = Server().ListenerCount();
  guilds.TrackGuild("owls", &follower, &Follower::OnChange);
  guilds.TrackGuild("owls", &follower, &Follower::OnChange);
  guilds.TrackGuild("larks", &follower, &Follower::OnChange);
  Settle();
  EXPECT_THAT(follower.heard, ElementsAre("owls:Owls", "larks:Larks")) << "as the watch begins";
  follower.heard.clear();
  Server().Put("guilds/base/owls/displayName", "Night Owls");
  Settle();
  EXPECT_THAT(follower.heard, ElementsAre("owls:Night Owls"));

  guilds.UntrackGuild("owls", &follower, &Follower::OnChange);
  Settle();
  Server().Put("guilds/base/owls/displayName", "Day Owls");
  Settle();
  EXPECT_THAT(follower.heard, SizeIs(1)) << "no longer followed";

  // Fetched before the deletion, so that the read after it can be compared with the same object.
  const Ref<GuildItemData> larks = Loop().Await(guilds.GetGuildBaseData("larks"));
  Server().Put("guilds/base/larks", nullptr);
  Settle();
  EXPECT_THAT(follower.heard, ElementsAre("owls:Night Owls", "larks:gone"));
  EXPECT_EQ(Loop().Await(guilds.GetGuildBaseData("larks")), larks);
  EXPECT_EQ(larks->displayName, "Larks");
  guilds.UntrackGuild("larks", &follower, &Follower::OnChange);
  Settle();
  EXPECT_EQ(Server().ListenerCount(), watching + 1) << "only the watch for deletions stays";
}

TEST_F(ArenaManagerTest, RightsFollowTheUserType) {
  GoOnline();
  // Type 0 has neither right, 1 has both and 2 may delete but not time out. The type changes
  // within one session, so the rights have to follow the record without a new sign-in.
  for (const auto& [type, deletes, timesOut] : {std::tuple{0, false, false}, {1, true, true}, {2, true, false}}) {
    Server().Put("users/me/profile/userType", type);
    Settle();
    EXPECT_EQ(ArenaPermissions::CanDeleteMessages(), deletes) << type;
    EXPECT_EQ(ArenaPermissions::CanTimeoutPlayer(), timesOut) << type;
  }
}

TEST_F(ArenaManagerTest, AMessageIsConfirmedOnlyAfterTheSaveThatHoldsIt) {
  // Counts only requests whose body is exactly this messageId, so the messages can be told apart.
  const auto confirmations = [&](const std::string& key) {
    return std::ranges::count(Server().Calls("messages-markMessageAsRead"), Json{{"messageId", key}});
  };
  GoOnline();
  Server().Put("messages/me/gift", {{"time", InHours(0)}, {"didCollect", false}});
  Settle();
  // At 200 hours old it is kept out of the inbox. No save has to hold it, so its confirmation goes
  // out at once.
  Server().Put("messages/me/stale", {{"time", InHours(-200)}, {"didCollect", false}});
  Settle();
  EXPECT_THAT(Me().MessagesManager().GetInboxMessages(), SizeIs(1));
  EXPECT_EQ(confirmations("stale"), 1);
  // Heard again before the save: it is held already and waits for its confirmation.
  Server().Put("messages/me/gift", {{"time", InHours(0)}, {"didCollect", false}, {"displayText", "again"}});
  Settle();
  EXPECT_EQ(confirmations("gift"), 0);

  // Called twice in a row before anything settles: the first call must clear what it sends, or the
  // gift would be confirmed twice.
  Arena().UpdateMessagesOnServer();
  Arena().UpdateMessagesOnServer();
  Settle();
  EXPECT_EQ(confirmations("gift"), 1);

  Server().Put("messages/me/gift", {{"time", InHours(0)}, {"didCollect", false}, {"displayText", "once more"}});
  Settle();
  EXPECT_EQ(confirmations("gift"), 2) << "held and no longer waiting, so it is confirmed at once";
  EXPECT_THAT(Me().MessagesManager().GetInboxMessages(), SizeIs(1));
}

TEST_F(ArenaManagerTest, MessagesTellWhatHappened) {
  Server().Put("users/ada/name", "Ada");
  GoOnline();
  // Loads Ada's record beforehand, because the text is built on the spot and can only use a name
  // that is already there.
  Arena().GetPlayer("ada");
  Settle();
  const auto event = Me().Data().liveEventsData.emplace_back(MakeRef<LiveEventData>());
  event->id = "hunt";
  event->name = "Orb Hunt";
  // Missing parts fall back to general words: a battle without a match was "Fought" against
  // "another warlord", and an event whose cycle matches no known id is just "Event". With Ada as
  // attacker, result 1 reads as a loss for the local player, and a score adds the line with the
  // rank.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "Rewards!"},
      {R"({"type": 4, "sysType": 2, "displayText": "x"})", "Resources Returned :("},
      {R"({"type": 1, "overworldLocation": {"mapID": 25}})", "We Fought a battle in the Oasis vs another warlord"},
      {R"({"type": 1, "overworldLocation": {"mapID": 8}, "match": {"attackerId": "ada", "result": 1}})",
       "We Lost a battle in the Golden Vale vs Ada"},
      {R"({"type": 2, "league": "forest", "score": {"rank": 2}})", "Forest Battlegrounds Ended\nYou ranked: 2"},
      {R"({"type": 2, "league": "events", "cycle": "hunt"})", "Orb Hunt Ended"},
      {R"({"type": 2, "league": "events", "cycle": "gone"})", "Event Ended"},
  };
  for (const auto& [json, text] : cases) {
    // As it comes back from a save.
    EXPECT_EQ(DeepCopy(*FromJson<ArenaMessage>(json)).FormattedDisplayText(false, &Me()), text);
  }
}

TEST_F(ArenaManagerTest, AReportNamesTheMatchThatItCameFrom) {
  struct Outbox : ISupportMail {
    void SendSupportEmail(SupportMail mail) override { sent.push_back(std::move(mail)); }
    std::vector<SupportMail> sent;
  };
  const Outbox& outbox = Replace<ISupportMail, Outbox>();
  ArenaPlayer ada("ada");
  ada.name = "Ada";
  const Ref<BattleInfo> battle = MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(Me(), false));
  battle->originMessage = *FromJson<Ref<ArenaMessage>>(R"({"match": {"attackerId": "ada"}})");
  battle->originMessage->match->matchKey = "m1";

  // Without a battle the text ends after the player. With one, a blank line, the match key and the
  // attacker's id follow.
  Get<IReporter>().ReportPlayer("profile", ada, nullptr);
  Get<IReporter>().ReportPlayer("BattleEvent", ada, battle.Get());
  EXPECT_EQ(outbox.sent.at(0).topData, "Reported player id - ada - Ada");
  EXPECT_EQ(outbox.sent.at(1).topData, "Reported player id - ada - Ada\n\nmatch Key: m1\nattacker : ada");
}

// A paid change of name that the server does not take gives its diamonds back and keeps them in a save, even with
// the profile that asked for it gone; a free one gives nothing back, and a name that the server takes keeps its price.
TEST_F(ArenaManagerTest, ARefusedPaidNameChangeGivesItsDiamondsBackAndSavesThem) {
  GoOnline();
  constexpr int32_t price = ArenaProfileRules::NAME_CHANGE_DIAMONDS;
  // A changesBefore above 0 makes the change a paid one, and diamondsBack is measured from the
  // balance after the payment.
  struct Case {
    int32_t changesBefore;
    std::string name;
    bool refused;
    int64_t diamondsBack;
  };
  for (const Case& c : {Case{1, "Jack", true, price}, Case{0, "Jill", true, 0}, Case{1, "Jack the Second", false, 0}}) {
    Me().Data().nameChanges = c.changesBefore;
    // The price is taken before Change is called, as Change only hands it back on a refusal. The
    // balance is read after this, so a refund shows up as a gain of exactly the price.
    if (c.changesBefore > 0) Me().SpendDiamonds(price, ArenaProfileRules::NAME_CHANGE_USAGE);
    const int64_t diamonds = Me().Diamonds();
    const std::string former = Me().Name();
    const int saves = Session().saveRequests;
    if (c.refused) {
      Server().Refuse("users-updateUserData", "name", /*code=*/2);
    } else {
      Server().Reply("users-updateUserData", Json::object());
    }
    int refusals = 0;
    ArenaNameChange::Change(Arena(), &Session(), c.name, [&] { ++refusals; });
    // The first save is asked for right away, before the server has answered.
    EXPECT_EQ(Session().saveRequests, saves + 1) << c.name;
    Settle();
    EXPECT_EQ(refusals, c.refused ? 1 : 0) << c.name;
    EXPECT_EQ(Me().Diamonds() - diamonds, c.diamondsBack) << c.name;
    // A refusal asks for a second save even when the change was free, since the former name has to
    // be kept again too.
    EXPECT_EQ(Session().saveRequests, saves + (c.refused ? 2 : 1)) << c.name;
    EXPECT_EQ(Me().Name(), c.refused ? former : c.name);
    EXPECT_EQ(Me().Data().nameChanges, c.changesBefore + (c.refused ? 0 : 1)) << c.name;
  }
}

}  // namespace

}  // namespace velmora
