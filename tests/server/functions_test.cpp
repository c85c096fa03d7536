/*
 * Checks the user, message, sales, offer and event calls of a test server, and the loading of its
 * content files. A test usually makes a call as one peer and then reads the database back, often
 * as another peer, so that both the reply and the stored effect are covered. Powers are compared
 * with values computed here from the game's own hero and battle code. ContentTest adds a small set
 * of repeating events and a clock set to day 14, from which the round numbers and dates in its
 * tests follow. The last test sends random parameters from a fixed seed.
 */
#include "core/random/random.h"
#include "core/text/string_functions.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/heroes/character.h"
#include "game/session/new_game_heroes.h"
#include "platform/files.h"
#include "server/functions/held_heroes.h"
#include "server/requests/text_checks.h"
#include "server/saved_heroes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using namespace ErrorCodes::General;
using UserFunctionsTest = WireTest;

constexpr int64_t DAY = 24 * 60 * 60 * 1000;

// Bob's parameters name ann's id twice and ask for userType 1. The record written must still be
// his own, and his userType stays 0.
TEST_F(UserFunctionsTest, ARecordIsTheCallersWhateverTheParametersClaim) {
  ann.SaveRecord("Ann");
  const Json before = ann.Read("users/" + ann.id);
  bob.SaveRecord("Bob", {{"devUserId", ann.id}, {"userId", ann.id}, {"profile", {{"userType", 1}}}});
  EXPECT_EQ(ann.Read("users/" + ann.id), before);
  EXPECT_EQ(bob.Read("users/" + bob.id + "/profile/userType"), 0);
  EXPECT_EQ(bob.Read("users/" + bob.id + "/lastSeenTime"), Now());
}

TEST_F(UserFunctionsTest, AFunctionThatTheServerDoesNotKnowIsNotFound) {
  ann.SaveRecord("Ann");
  // Names match exactly: an unknown word, a trailing hyphen, a capital letter and an empty name
  // all miss.
  for (const char* name : {"users-fly", "users-login-", "Users-login", ""})
    EXPECT_EQ(ann.Call(name), NOT_FOUND) << name;
  EXPECT_EQ(ann.Call("users-getServerTime", {{"time", Now()}}).is_object(), true);
}

TEST_F(UserFunctionsTest, ABadParameterLeavesTheRecordAsItWas) {
  // The characters travel as a string that holds JSON and are stored parsed, which is why the
  // level can be read as a field below. This save is the valid baseline that the refused ones must
  // not disturb.
  ann.SaveRecord("Ann", {{"characters", R"([{"baseId": 1, "level": 210, "rank": 6, "ascensionLevel": 6}])"}});
  const Json before = ann.Read("users/" + ann.id);
  const Json extendedBefore = ann.Read("users/extended/" + ann.id);
  ASSERT_EQ(extendedBefore["characters"][0]["level"], 210);
  // The power 1 << 31 is 2,147,483,648, one past the largest 32-bit value. The level 2,000,000,000
  // does fit in 32 bits, so it takes a check of the level's own range to refuse it. Rank 7 is
  // refused where the baseline's rank 6 passed.
  for (const Json& change : std::vector<Json>{{{"name", " "}},
                                              {{"name", "two\nlines"}},
                                              {{"name", std::string(500, 'a')}},
                                              {{"power", -1}},
                                              {{"power", int64_t{1} << 31}},
                                              {{"pushToken", nullptr}},
                                              {{"characters", "[1]"}},
                                              {{"characters", R"([{"baseId": 1, "level": 2000000000}])"}},
                                              {{"characters", R"([{"baseId": 1, "level": 4, "rank": 7}])"}}}) {
    // The changes without a name of their own are sent under the new name Anna, so a save that
    // wrote some fields before checking the rest would show up in the comparison at the end.
    EXPECT_EQ(ann.SaveRecord("Anna", change), MissingParam) << change;
  }
  EXPECT_EQ(ann.Call("users-login", {{"charactersAmount", 1}, {"power", 1}, {"scores", R"([{"name": "mine!"}])"}}),
            MissingParam);
  // One comparison after all the calls is enough, since a write by any of them would remain. Both
  // places are read because the characters are kept apart, under users/extended.
  EXPECT_EQ(ann.Read("users/" + ann.id), before);
  EXPECT_EQ(ann.Read("users/extended/" + ann.id), extendedBefore);
}

TEST_F(UserFunctionsTest, OnlyAModeratorAppointsCounselors) {
  ann.SaveRecord("Ann");
  bob.SaveRecord("Bob");
  const auto setType = [](Peer& caller, const std::string& userId, int type) {
    return caller.Call("users-updateUserType", {{"userId", userId}, {"userType", type}});
  };
  EXPECT_EQ(setType(ann, bob.id, 2), PermissionDenied);
  Seed("users/" + ann.id + "/profile/userType", 1);
  // A moderator, userType 1, may hand out type 2 but not type 1.
  EXPECT_EQ(setType(ann, bob.id, 1), PermissionDenied);
  // The path users/extended exists in the database without being a player, so finding something
  // under users is not enough to accept an id.
  EXPECT_EQ(setType(ann, "extended", 2), ErrorCodes::Users::MissingUser);
  EXPECT_EQ(setType(ann, bob.id, 2), DONE);
  EXPECT_EQ(ann.Read("users/" + bob.id + "/profile/userType"), 2);
  EXPECT_EQ(setType(bob, ann.id, 0), PermissionDenied);
  // With both at type 1, neither can be demoted by the other.
  Seed("users/" + bob.id + "/profile/userType", 1);
  EXPECT_EQ(setType(bob, ann.id, 0), PermissionDenied);
}

TEST_F(UserFunctionsTest, TwoFriendsShareOneLinkThatNobodyElseSees) {
  ann.SaveRecord("Ann");
  bob.SaveRecord("Bob");
  ann.Call("users-addUsersLink", {{"userId", bob.id}});
  bob.Call("users-addUsersLink", {{"userId", ann.id}});
  EXPECT_EQ(ann.Call("users-addUsersLink", {{"userId", "nobody"}}), ErrorCodes::Users::MissingUser);
  const Json links = ann.Read("userLinks");
  // Stops the test if there is no link, because the key of the first one is used below.
  ASSERT_EQ(links.size(), 1u);
  Peer stranger(server);
  // Reading the whole list leaves out the links of others and gives null, while asking for one of
  // them by its key is denied outright.
  EXPECT_EQ(stranger.Read("userLinks"), nullptr);
  EXPECT_EQ(stranger.Read("userLinks/" + links.begin().key()), DENIED);
}

TEST_F(UserFunctionsTest, AFriendLinkNeedsTheWordOfBoth) {
  ann.SaveRecord("Ann");
  bob.SaveRecord("Bob");
  EXPECT_EQ(ann.Call("users-addUsersLink", {{"userId", bob.id}}), DONE);
  // Asking twice from the same side does not count as the other's consent: both lists are still
  // empty after it.
  EXPECT_EQ(ann.Call("users-addUsersLink", {{"userId", bob.id}}), DONE);
  for (Peer* player : {&ann, &bob}) EXPECT_EQ(player->Read("userLinks"), nullptr);
  // The request waits under the addressee's id, yet even the addressee may not read it.
  EXPECT_EQ(bob.Read("userLinkRequests/" + bob.id), DENIED);

  EXPECT_EQ(bob.Call("users-addUsersLink", {{"userId", ann.id}}), DONE);
  for (Peer* player : {&ann, &bob}) EXPECT_EQ(player->Read("userLinks").size(), 1u);
  // One link for the pair, which names no provider.
  const auto [first, second] = std::minmax(ann.id, bob.id);
  // The ids are put in order before they are joined, so a and b give the key a_b whichever of them
  // asked last.
  EXPECT_EQ(ann.Read("userLinks"), (Json{{first + "_" + second, {{"user1", first}, {"user2", second}}}}));
  // Asked again, the pair still has its one link, and no request is left to make another.
  ann.Call("users-addUsersLink", {{"userId", bob.id}});
  EXPECT_EQ(ann.Read("userLinks").size(), 1u);
}

// A player's name is checked as a guild's is: it shows, and as the player's own words, not the game's.
TEST_F(UserFunctionsTest, ANameMustShowAsPlainWordsAndATokenHoldsNoControls) {
  ann.SaveRecord("Ann");
  // In turn: blanks and marks without a shape, characters that change the direction of writing,
  // control characters, and tags, whether closed, left open or placed after an invisible
  // character.
  for (const char* name :
       {"\u00a0\u00a0", "\u200b\u200d", "\u3000 \ufeff", "Ann\u202eeeL", "Ann\u2066", "Ann\x7f", "Ann\u0085",
        "Ann\nLee", "<color=red>Ann</color>", "<b>Ann", "Ann</i>", "\u200b<size=90>A"}) {
    EXPECT_EQ(ann.SaveRecord(name), MissingParam) << name;
    EXPECT_EQ(bob.Read("users/" + ann.id + "/name"), "Ann") << name;
  }
  // A no-break space is fine between visible words, though a name made of nothing else was refused
  // above. An angle bracket alone is no tag, so <3 and 5 > 4 < 6 pass.
  for (const char* name : {"Zo\u00eb", "\u738b", "Ann Lee", "Ann\u00a0Lee", "\U0001F409", "Ann <3", "5 > 4 < 6"}) {
    EXPECT_EQ(ann.SaveRecord(name), DONE) << name;
    EXPECT_EQ(ann.Read("users/" + ann.id + "/name"), name);
  }
  for (const char* key : {"pushToken", "facebookId", "appsflyerId"}) {
    // The last one is two bytes in UTF-8, C2 9B, so the check has to look at characters and not at
    // single bytes below 0x20.
    for (const char* token : {"to\nken", "tok\x01", "tok\x7f", "tok\u009b"}) {
      EXPECT_EQ(ann.SaveRecord("Ann", {{key, token}}), MissingParam) << key << " " << token;
    }
  }
  EXPECT_EQ(ann.SaveRecord("Ann", {{"pushToken", "fcm:APA91b-x_y"}}), DONE);
}

TEST(TextChecksTest, TextThatIsNotUtf8IsNeitherANameNorAToken) {
  // In turn: a lead byte without its second byte, a slash written in two bytes instead of one,
  // half of a surrogate pair, a code point past U+10FFFF, and a character cut off by the end of
  // the text.
  for (const char* text : {"\xc3(", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "Ann\xc3"}) {
    EXPECT_FALSE(TextChecks::IsShownText(text, 200, false)) << text;
    EXPECT_FALSE(TextChecks::HasNoControls(text)) << text;
  }
}

TEST_F(UserFunctionsTest, OnlyItsAddresseeMarksAMessage) {
  Seed("messages/" + ann.id + "/m/didCollect", false);
  // The reply is not checked. What counts is that the extra devUserId neither touches ann's
  // message nor creates one in bob's inbox.
  bob.Call("messages-markMessageAsRead", {{"messageId", "m"}, {"devUserId", ann.id}});
  EXPECT_EQ(bob.Call("messages-markMessageAsRead", {{"messageId", "../" + ann.id + "/m"}}), MissingParam);
  EXPECT_EQ(bob.Read("messages/" + bob.id), nullptr);
  EXPECT_EQ(ann.Read("messages/" + ann.id + "/m/didCollect"), false);
  ann.Call("messages-markMessageAsRead", {{"messageId", "m"}});
  EXPECT_EQ(ann.Read("messages/" + ann.id + "/m/didCollect"), true);
}

TEST_F(UserFunctionsTest, AClockThatIsHoursOffIsNotValid) {
  // One minute off is valid, and three hours, DAY / 8 or 10,800,000 ms, is not, in either
  // direction. The first entry spells out the pair's type, which the two in bare braces then take.
  for (const auto [error, isValid] : {std::pair(int64_t{60'000}, true), {DAY / 8, false}, {-DAY / 8, false}}) {
    EXPECT_EQ(ann.Call("users-validateClientData", {{"time", Now() + error}})["isTimeValid"], isValid);
  }
}

// Each runs for the first day of 1970, and then as it says.
// A player whose save the server has yet to receive is weighed as a new game: no stronger than the strongest hero that
// a new game offers, as it makes it. An honest new game's power is taken as it is, a forged one no higher than that.
TEST_F(UserFunctionsTest, APowerWithoutASaveIsNoMoreThanANewGamesHero) {
  // Sends the same number twice, as the power and as the score named power, because the record and
  // the leaderboard are checked separately below.
  const auto login = [&](int64_t power) {
    const Json scores = Json::array({{{"name", "power"}, {"score", power}}});
    return ann.Call("users-login", {{"charactersAmount", 1}, {"power", power}, {"scores", scores.dump()}});
  };
  const auto reported = [&] { return ann.Read("users/" + ann.id + "/totalArmyPower"); };
  const auto board = [&] { return ann.Read("leaderboards/global/power/" + ann.id + "/score"); };
  std::vector<int32_t> offered;
  // Filled in the order of NewGameHeroIds, so an index means the same hero in both lists; the
  // check for 279 below relies on that.
  for (const int32_t heroId : NewGameHeroIds()) {
    const std::vector<Ref<Character>> party = {MakeNewGameHero(heroId)};
    offered.push_back(AutoBattleSystem::CalcArmyStrength(party));
  }
  const int32_t strongest = std::ranges::max(offered);
  // Keeps the cap clear of 0 and 1, so the checks below cannot pass on a trivially small number.
  ASSERT_GT(strongest, 1);

  const int32_t wren = offered.at(1);
  ASSERT_EQ(NewGameHeroIds().at(1), 279);
  ASSERT_EQ(login(wren), DONE);
  EXPECT_EQ(reported(), wren);
  EXPECT_EQ(board(), wren);

  // A forged power is not refused: the call answers DONE and the stored value is lowered to the
  // cap.
  ASSERT_EQ(login(INT32_MAX), DONE);
  EXPECT_EQ(reported(), strongest);
  EXPECT_EQ(board(), strongest);
  // The cap also holds for a power that arrives by saving the record instead of by login.
  ASSERT_EQ(ann.SaveRecord("Ann", {{"totalArmyPower", 3126}}), DONE);
  EXPECT_EQ(reported(), strongest);
}

// The power held to the save is weighed once a save, and again with each save that the player uploads: a stronger
// one raises it, and a weaker one lowers it.
TEST_F(UserFunctionsTest, TheHeldPowerFollowsEachNewSave) {
  // Claims a million each time, far above the saves used here, so the number read back is the
  // server's weighing and not the claim.
  const auto reported = [&] {
    EXPECT_EQ(ann.SaveRecord("Ann", {{"totalArmyPower", 1'000'000}}), DONE);
    return ann.Read("users/" + ann.id + "/totalArmyPower");
  };
  EXPECT_EQ(reported(), NewGamePower());
  // The order matters: 2,500 after 800 shows a rise and 300 after 2,500 a fall.
  for (const int32_t power : {800, 2'500, 300}) {
    UploadSaveOfPower(ann, power);
    const int32_t held = WeighedPower(HeroesOfPower(power), {});
    // The heroes made for a power may come out somewhat stronger than asked, so the expected value
    // is their weight, not the number in the list.
    ASSERT_GE(held, power);
    EXPECT_EQ(reported(), held) << power;
    // Reported again with no new save between, the power must come out the same.
    EXPECT_EQ(reported(), held) << power;
  }
}

// The repeating entries end after one day, 86,400,000 ms, and come back every seven, so round n
// runs from day 7n to day 7n + 1. On day 14, where the clock is set, round 2 has just begun, hence
// the ids that end in -2.
class ContentTest : public WireTest {
 protected:
  ContentTest()
      : WireTest(LoadWith({
            {"sales.json", R"([{"id": "weekly", "endTime": 86400000, "repeatDays": 7}, {"id": "over", "endTime": 5}])"},
            {"offers.json", R"([{"id": "weekly", "endTime": 86400000, "repeatDays": 7}])"},
            {"events.json", R"([{"id": "solo", "type": "LiveEvent", "endTime": 86400000, "repeatDays": 7},
                                {"id": "team", "type": "GuildLiveEvent", "endTime": 86400000, "repeatDays": 7,
                                 "rewardTiers": [{"ranks": "1-1", "rewards": [{"rewardType": "gold", "amount": 9}]}]},
                                {"id": "ranked", "type": "LiveEvent", "endTime": 86400000, "repeatDays": 7,
                                 "rewardTiers": [{"ranks": "1-1", "rewards": [{"rewardType": "diamond", "amount": 300}]},
                                                 {"ranks": "2-5", "rewards": [{"rewardType": "gold", "amount": 50}]}]}])"},
            {"public/news/today.txt", "Hear ye"},
        })) {
    clock.Set(LocalTimeFromTimestamp(14 * DAY));
  }

  // Activity is pushed as a database entry under the event and the player's own id, and the reply
  // carries the new entry's key.
  static Json Report(Peer& player, const std::string& event, int points) {
    return player.Ask(CloudOps::DB_PUSH,
                      {{"path", "events/activities/" + event + "/" + player.id}, {"value", {{"scoreToAdd", points}}}});
  }
  Json Board(const std::string& event) { return ann.Read("leagues/cycles/events/" + event + "/groups/event-" + event); }
};

TEST_F(ContentTest, AListHoldsTheRunningOrTheNextRound) {
  Json sales = ann.Call("sales-getSalesData")["sales"];
  // The entry named over ended 5 ms into 1970 and does not repeat, so it is left out.
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(sales[0]["id"], "weekly-2");
  EXPECT_EQ(ann.Call("offers-offerInstance-get")["offers"].size(), 1u);

  // Day 15 is the very end of round 2. Sales then show round 3, which runs from day 21 to day 22,
  // while offers show nothing until a round is running.
  clock.Advance(TimeSpan::FromHours(24));
  sales = ann.Call("sales-getSalesData")["sales"];
  EXPECT_EQ(sales[0]["id"], "weekly-3");
  for (const char* date : {"promotionTime", "startTime"}) EXPECT_EQ(sales[0][date], 21 * DAY);
  EXPECT_EQ(sales[0]["endTime"], 22 * DAY);
  EXPECT_EQ(ann.Call("offers-offerInstance-get")["offers"].size(), 0u);
}

TEST_F(ContentTest, ActivityInARunningEventMakesItsBoard) {
  const Json first = Report(ann, "solo-2", 5)["key"];
  Report(bob, "solo-2", 5);
  // Both have 5 points, and the tie goes to ann, who reached the score first.
  EXPECT_EQ(Board("solo-2")[bob.id]["rank"], 2);
  // Keys grow with each push, so sorting by key gives the order of arrival.
  EXPECT_LT(first, Report(bob, "solo-2", 1)["key"]);
  EXPECT_EQ(Report(ann, "solo-2", -9), INVALID);
  EXPECT_EQ(Board("solo-2"), Json({{ann.id, {{"score", 5}, {"rank", 2}}}, {bob.id, {{"score", 6}, {"rank", 1}}}}));

  // Ann has no guild yet, so these 100 points count for nobody: the guild's score below is 3 + 3 =
  // 6.
  Report(ann, "team-2", 100);
  for (Peer* member : {&ann, &bob}) {
    Seed("users/" + member->id + "/guild/guildId", "g");
    Report(*member, "team-2", 3);
  }
  EXPECT_EQ(Board("team-2"), Json({{"g", {{"score", 6}, {"rank", 1}}}}));

  clock.Advance(TimeSpan::FromHours(24));
  // On day 15 solo-2 is over and solo-3 does not begin until day 21, so neither takes the points.
  for (const char* event : {"solo-2", "solo-3"}) Report(ann, event, 50);
  EXPECT_EQ(Board("solo-2")[ann.id]["score"], 5);
  EXPECT_EQ(Board("solo-3"), nullptr);
}

// Each place is paid by a message in the inbox once the event has ended, and only once.
TEST_F(ContentTest, AnEndedEventPaysEachPlaceOnceThroughTheInbox) {
  Report(ann, "ranked-2", 5);
  Report(bob, "ranked-2", 9);
  // Membership is seeded on both sides, in the player's record and in the guild's list of members.
  for (Peer* member : {&ann, &bob}) {
    Seed("users/" + member->id + "/guild/guildId", "g");
    Seed("guilds/extended/g/members/" + member->id, {{"role", 0}});
  }
  Report(ann, "team-2", 3);
  const auto message = [&](Peer& player, const std::string& event) {
    return player.Read("messages/" + player.id + "/events-" + event);
  };
  EXPECT_EQ(message(ann, "ranked-2"), nullptr) << "nothing is paid while the event runs";
  // What the server keeps to pay them, whole but for the tiers, which are the event's.
  Json open = Kept("eventKeep/open");
  ASSERT_EQ(open["ranked-2"]["rewardTiers"].size(), 2u);
  EXPECT_EQ(open["ranked-2"]["rewardTiers"][1]["ranks"], "2-5");
  EXPECT_EQ(open["ranked-2"]["rewardTiers"][1]["rewards"][0]["amount"], 50);
  // The tiers were checked above; without them the rest can be compared whole, so an unexpected
  // extra field would fail the test.
  for (Json& event : open) event.erase("rewardTiers");
  EXPECT_EQ(open, (Json{{"ranked-2", {{"endTime", 15 * DAY}, {"groupId", "event-ranked-2"}, {"guild", false}}},
                        {"team-2", {{"endTime", 15 * DAY}, {"groupId", "event-team-2"}, {"guild", true}}}}));

  clock.Advance(TimeSpan::FromHours(24));
  // Called for its effect, not its reply: it gives the server something to serve after the event's
  // end, before the inboxes are read.
  ann.Call("sales-getSalesData");
  const Json second = message(ann, "ranked-2");
  // Ann's 5 points are second to bob's 9, so she falls in the tier 2-5 and gets 50 gold, while his
  // first place gets 300 diamonds.
  EXPECT_EQ(second["score"]["rank"], 2);
  ASSERT_EQ(second["rewards"].size(), 1u);
  EXPECT_EQ(second["rewards"][0]["rewardType"], 0);
  EXPECT_EQ(second["rewards"][0]["amount"], 50);
  EXPECT_EQ(message(bob, "ranked-2")["rewards"][0]["amount"], 300);
  // Both members get the guild's prize, though ann alone scored for it.
  for (Peer* member : {&ann, &bob}) EXPECT_EQ(message(*member, "team-2")["rewards"][0]["amount"], 9);
  EXPECT_EQ(message(ann, "solo-2"), nullptr) << "an event without tiers has no places to pay";

  // The mark serves as a trace: a second payment would write the message anew, and didCollect
  // would no longer be true.
  ann.Call("messages-markMessageAsRead", {{"messageId", "events-ranked-2"}});
  clock.Advance(TimeSpan::FromHours(1));
  ann.Call("sales-getSalesData");
  EXPECT_EQ(message(ann, "ranked-2")["didCollect"], true) << "a paid event is not paid again";
}

TEST_F(ContentTest, NoScoreGoesPastWhatTheGameCounts) {
  // One report may add 1,000,000 at most: that amount is accepted four times below, and one more
  // point is refused.
  EXPECT_EQ(Report(ann, "solo-2", 1'000'001), INVALID);
  EXPECT_EQ(Board("solo-2"), nullptr);
  // Starts five points under the 32-bit limit, so the first million would already overflow; the
  // score must stop at 2,147,483,647 instead of wrapping round.
  Seed("leagues/cycles/events/solo-2/groups/event-solo-2/" + ann.id, {{"score", INT32_MAX - 5}, {"rank", 1}});
  for (int i = 0; i < 4; ++i) Report(ann, "solo-2", 1'000'000);
  EXPECT_EQ(Board("solo-2")[ann.id]["score"], INT32_MAX);

  const auto login = [&](int64_t score) {
    const Json scores = Json::array({{{"name", "power"}, {"score", score}}});
    return ann.Call("users-login", {{"charactersAmount", 1}, {"power", 1}, {"scores", scores.dump()}});
  };
  EXPECT_EQ(login(int64_t{INT32_MAX} + 1), MissingParam);
  EXPECT_EQ(login(INT32_MAX), DONE);
  // Taken, though as no more than a new game's hero, since Ann has no save.
  EXPECT_EQ(ann.Read("leaderboards/global/power/" + ann.id + "/score"), NewGamePower());
}

TEST_F(ContentTest, APublicPageNeedsNoSignIn) {
  // An empty token leaves bob signed out. The page is found under the public folder once %2F is
  // decoded to a slash, and the same decoding must not let .. lead out of that folder to
  // sales.json.
  bob.token = "";
  EXPECT_EQ(bob.Ask(CloudOps::WEB_GET, {{"url", "https://host/o/news%2Ftoday.txt?alt=media"}})["data"],
            ToBase64("Hear ye"));
  EXPECT_EQ(bob.Ask(CloudOps::WEB_GET, {{"url", "https://host/o/..%2Fsales.json"}}), NOT_FOUND);
}

TEST(ServerContentTest, AMistakeNamesItsFile) {
  // In turn: an unknown field, an id used twice, a round one millisecond longer than the day after
  // which it repeats, an offer without an end, and a setting whose value is a list.
  const std::pair<const char*, const char*> mistakes[] = {
      {"sales.json", R"([{"id": "a", "endTime": 5, "tittle": "Sale"}])"},
      {"sales.json", R"([{"id": "a", "endTime": 5}, {"id": "a", "endTime": 6}])"},
      {"events.json", R"([{"id": "a", "endTime": 86400001, "repeatDays": 1}])"},
      {"offers.json", R"([{"id": "a"}])"},
      {"remote_config.json", R"({"list": []})"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { LoadWith({mistake}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.first)));
  }
}

// Anything a client may send: every function, with parameters of every shape, is answered and never breaks the server.
TEST_F(UserFunctionsTest, NoParameterOfAnyShapeBreaksAFunction) {
  const char* names[] = {"dedovo-battle-end",
                         "dedovo-battle-generatePotential",
                         "dedovo-battle-getLogs",
                         "dedovo-battle-getPotential",
                         "dedovo-battle-start",
                         "dedovo-event-initSession",
                         "dedovo-player-getScore",
                         "dedovo-player-setDefenseParty",
                         "messages-markMessageAsRead",
                         "users-addUsersLink",
                         "users-characterGlobalStatuses-update",
                         "users-getServerTime",
                         "users-login",
                         "users-updateUserData",
                         "users-updateUserType",
                         "users-validateClientData"};
  const char* keys[] = {
      "userId",         "name",       "power",        "characters",   "scores", "globalStatuses", "messageId",
      "time",           "userType",   "battleId",     "party",        "result", "cycleId",        "charactersAmount",
      "totalArmyPower", "opponentId", "defenseParty", "battleResult", "id",     "tiersVersion"};
  // Strings that hold JSON are included because some parameters, such as characters and scores,
  // are sent as text and parsed by the server.
  const Json values[] = {nullptr,
                         true,
                         -1,
                         0,
                         3,
                         int64_t{1} << 40,
                         1.5,
                         "",
                         "x",
                         "[]",
                         "[1]",
                         R"([{"a": 1}])",
                         Json::array(),
                         Json::array({1, "a"}),
                         Json::object(),
                         Json{{"a", nullptr}}};
  ann.SaveRecord("Ann");
  bob.SaveRecord("Bob");
  // The fixed seed makes every run send the same calls, so a failure can be repeated.
  Random random(3);
  for (int attempt = 0; attempt < 3000; ++attempt) {
    Json data = Json::object();
    // Picks none to three parameters; a key drawn twice keeps the later value.
    for (int key = random.Next(4); key > 0; --key)
      data[keys[random.Next(std::size(keys))]] = values[random.Next(std::size(values))];
    // About one call in three names a real player, so that some calls get past the check for a
    // missing user.
    if (random.Next(3) == 0) data["userId"] = random.Next(2) ? ann.id : bob.id;
    const char* name = names[random.Next(std::size(names))];
    const Json reply = ann.Call(name, data);
    // An internal error can come back in two forms, as a plain string or as the game's own code,
    // and neither is allowed.
    ASSERT_NE(reply, Json("internal")) << name << " " << data.dump();
    ASSERT_NE(reply, Json(Internal)) << name << " " << data.dump();
  }
  EXPECT_EQ(bob.Read("users/" + bob.id + "/name"), "Bob");
}

}  // namespace
}  // namespace velmora::server
