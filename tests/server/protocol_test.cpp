/*
 * Drives the server through its wire messages and checks the answers, the events it pushes and the
 * bytes it leaves on disk. Apart from the tree path test, the tests share one fixture under
 * several names, with two signed-in peers, ann and bob. Ask sends one operation under the peer's
 * token and gives back the result, or the error code as a string when it is refused, so one
 * comparison covers both outcomes. Seed changes the tree in places where players may not write,
 * and what listeners hear gathers in each peer's events. Paces are measured on the fixture's
 * clock, which moves when a test advances it.
 */
#include "core/text/string_functions.h"
#include "game/backend/gateway/error_codes.h"
#include "platform/files.h"
#include "server/saved_heroes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using namespace CloudOps;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using AccountsTest = WireTest;
using DatabaseTest = WireTest;
using FilesTest = WireTest;
using RequestsTest = WireTest;

// Builds the arguments that LINK and SIGN_IN share. Credential("social", "ann") gives
// {"credential": {"provider": "social", "token": "ann"}}; UNLINK takes the provider alone, outside
// such an object.
Json Credential(const std::string& provider, const std::string& secret) {
  return {{"credential", {{"provider", provider}, {"token", secret}}}};
}

// Each round has to end with the provider unlinked, because the next one expects ann's list to
// hold its own provider and nothing else.
TEST_F(AccountsTest, EachProviderLinksConflictsAndUnlinks) {
  for (const char* provider : {"social", "android-games", "ios-games", "openid"}) {
    SCOPED_TRACE(provider);
    EXPECT_EQ(ann.Ask(LINK, Credential(provider, "ann"))["user"]["providers"], Json::array({provider}));
    // An account holds one credential of a provider, so a second is refused even though its secret
    // belongs to nobody.
    EXPECT_EQ(ann.Ask(LINK, Credential(provider, "other")), "provider-already-linked");
    EXPECT_EQ(bob.Ask(LINK, Credential(provider, "ann")), "credential-in-use");
    // The answer carries ann's account, but the peer goes on sending bob's token. That is why the
    // unlinking that follows finds nothing linked.
    EXPECT_EQ(bob.Ask(SIGN_IN, Credential(provider, "ann"))["user"]["id"], ann.id);
    EXPECT_EQ(bob.Ask(UNLINK, {{"provider", provider}}), NOT_FOUND);
    EXPECT_THAT(ann.Ask(UNLINK, {{"provider", provider}})["user"]["providers"], IsEmpty());
    // Once unlinked, the credential is unknown again and signing in with it makes a new account.
    // Four rounds make four of them on bob's connection, which with his own account comes to the
    // five that a connection may make before the clock moves.
    EXPECT_NE(bob.Ask(SIGN_IN, Credential(provider, "ann"))["user"]["id"], ann.id);
  }
}

// The token dies but the connection lives on: USER needs an account and is refused, while PING
// needs none and is still answered.
TEST_F(AccountsTest, SigningOutVoidsTheTokenAndSilencesItsListeners) {
  ann.Ask(DB_LISTEN, {{"listener", 1}, {"path", "users"}});
  bob.SaveRecord("Bob");
  // Shows that the listener works before the sign-out. Without this, an unchanged count at the end
  // could also mean that it never heard anything.
  ASSERT_EQ(ann.events.size(), 1u);
  EXPECT_EQ(ann.Ask(SIGN_OUT), DONE);
  EXPECT_EQ(ann.Ask(USER), "unauthenticated");
  EXPECT_EQ(ann.Ask(PING), DONE);
  bob.SaveRecord("Bobby");
  EXPECT_EQ(ann.events.size(), 1u);
}

TEST_F(AccountsTest, NoSecretReachesTheDisk) {
  if (store.IsPostgres()) GTEST_SKIP() << "reads the SQLite file";
  ann.Ask(LINK, Credential("social", "proof-of-being-ann"));
  // With a write-ahead log, SQLite puts new pages in the "-wal" file and moves them to the main
  // file later, so fresh data may be in either. Both files must exist, as the results are
  // dereferenced.
  const std::string stored = *Files::Read(File()) + *Files::Read(File().string() + "-wal");
  // Finding the id proves that ann's account is in the bytes being searched; without it, the two
  // absences below would prove nothing.
  EXPECT_THAT(stored, HasSubstr(ann.id));
  EXPECT_THAT(stored, Not(HasSubstr(ann.token)));
  EXPECT_THAT(stored, Not(HasSubstr("proof-of-being-ann")));
}

TEST_F(DatabaseTest, AWriteReplacesItsNodeAndLeavesTheNeighbours) {
  // The keys a, a-b and ab share a prefix, and "-" sorts before "/", so in byte order "maps/a-b"
  // falls between "maps/a" and "maps/a/x". A replacement that took its range by bare prefix or by
  // plain order would carry off a neighbour. The number 1 << 60 does not fit in 32 bits.
  Seed("maps", {{"a", {{"x", 1}, {"list", {1, {{"k", 2}}}}}}, {"a-b", 2}, {"ab", int64_t{1} << 60}});
  EXPECT_EQ(ann.Read("maps/a/list"), Json({1, {{"k", 2}}}));
  // Replaces the whole of a, so x and list go although the new value does not name them. The quote
  // and the SQL in the text must come back as plain data.
  Seed("maps/a", {{"y", "é'); DROP TABLE leaves"}});
  // Writes below a leaf: a-b held 2, and the number gives way to {"deep": {"er": true}}.
  Seed("maps/a-b/deep/er", true);
  EXPECT_EQ(
      ann.Read("maps"),
      Json({{"a", {{"y", "é'); DROP TABLE leaves"}}}, {"a-b", {{"deep", {{"er", true}}}}}, {"ab", int64_t{1} << 60}}));
  // Writing null removes a node. As y was the last key of a, a itself is gone too and reads as
  // null, not as an empty object.
  Seed("maps/a/y", nullptr);
  EXPECT_EQ(ann.Read("maps/a"), nullptr);
}

TEST_F(DatabaseTest, AListenerHearsOnlyOfChangesToItsQuery) {
  Seed("maps/board", {{"a", {{"score", 5}}}, {"b", {{"score", 9}}}});
  // Ordered by score, the last one is the highest: b with 9 at first.
  const Json best = {{"orderBy", "score"}, {"limitToLast", 1}};
  EXPECT_EQ(bob.Ask(DB_LISTEN, {{"listener", 7}, {"path", "maps/board"}, {"query", best}})["value"],
            Json({{"b", {{"score", 9}}}}));
  // Listener numbers belong to a connection, so ann's request for number 7 must leave bob's 7
  // listening.
  ann.Ask(DB_UNLISTEN, {{"listener", 7}});
  // The score of a goes from 5 to 6, still under b's 9. The query's result is the same, so nothing
  // is sent.
  Seed("maps/board/a/score", 6);
  EXPECT_THAT(bob.events, IsEmpty());

  // With 10, a passes b's 9 and takes the only place in the result. Removing maps then empties the
  // result, which is heard as null.
  Seed("maps/board/a/score", 10);
  Seed("maps", nullptr);
  bob.Ask(DB_UNLISTEN, {{"listener", 7}});
  // The new c would be the best and only entry, so silence here shows that the listener is gone.
  Seed("maps/board/c/score", 1);
  EXPECT_EQ(Json(bob.events), Json::parse(R"([{"listener": 7, "value": {"a": {"score": 10}}},
                                              {"listener": 7, "value": null}])"));
}

// Bob listens at the record, within it, above it and at two places beside it. The checks by index
// rely on events coming in the order of the listeners' numbers.
TEST_F(DatabaseTest, AChangeReachesTheListenersAtAboveAndWithinItsPlaceWithWhatEachMaySee) {
  const std::string record = "users/" + ann.id;
  ann.Ask(DB_LISTEN, {{"listener", 1}, {"path", record}});
  bob.Ask(DB_LISTEN, {{"listener", 2}, {"path", record}});
  bob.Ask(DB_LISTEN, {{"listener", 3}, {"path", record + "/name"}});
  bob.Ask(DB_LISTEN, {{"listener", 4}, {"path", "users"}});
  bob.Ask(DB_LISTEN, {{"listener", 5}, {"path", "leaderboards"}});
  bob.Ask(DB_LISTEN, {{"listener", 6}, {"path", "users/" + bob.id}});
  ann.SaveRecord("Ann", {{"pushToken", "ann's"}});

  ASSERT_EQ(ann.events.size(), 1u);
  EXPECT_EQ(ann.events[0]["value"]["pushToken"], "ann's");
  // Listeners 2, 3 and 4 hear the change; 5, on another branch, and 6, on bob's own record, do
  // not.
  ASSERT_EQ(bob.events.size(), 3u);
  EXPECT_EQ(bob.events[0]["listener"], 2);
  EXPECT_FALSE(bob.events[0]["value"].contains("pushToken"));
  // A listener below the written place gets the value at its own place, here the bare name, not
  // the whole record.
  EXPECT_EQ(bob.events[1], Json({{"listener", 3}, {"value", "Ann"}}));
  EXPECT_EQ(bob.events[2]["listener"], 4);
  EXPECT_FALSE(bob.events[2]["value"][ann.id].contains("pushToken"));
}

TEST(TreePathTest, APlaceIsWithinEachPatternThatItsFirstKeysFit) {
  const TreePath record("users/ann/name");
  for (const auto& [pattern, within] : std::vector<std::pair<std::string, bool>>{{"users", true},
                                                                                 {"*", true},
                                                                                 {"users/*", true},
                                                                                 {"users/*/name", true},
                                                                                 {"*/ann/*", true},
                                                                                 {"users/*/name/x", false},
                                                                                 {"user", false},
                                                                                 {"users/bob", false},
                                                                                 {"users/ann/nam", false},
                                                                                 {"users/ann/names", false}}) {
    EXPECT_EQ(record.IsWithin(pattern), within) << pattern;
  }
  EXPECT_TRUE(record.Matches("users/*/name"));
  EXPECT_FALSE(record.Matches("users/*"));
  // An empty path has no first key to fit the pattern's.
  EXPECT_FALSE(TreePath().IsWithin("users"));
}

// Listeners who see a place alike share its value's text; the owner, a list cut down for its reader and another
// filter do not.
TEST_F(DatabaseTest, EachListenerOfOnePlaceHearsWhatItsReaderSees) {
  Peer carol(server);
  // Ann's save has to be there before her record names a power of 99, the figure that bob is
  // expected to see below.
  UploadSaveOfPower(ann, 99);
  bob.SaveRecord("Bob", {{"pushToken", "bob's"}});
  const std::string record = "users/" + ann.id;
  for (Peer* peer : {&bob, &ann, &carol}) {
    peer->Ask(DB_LISTEN, {{"listener", 1}, {"path", record}});
    peer->Ask(DB_LISTEN, {{"listener", 2}, {"path", "users"}});
  }
  // The same place as carol's second listener, but cut down to the one user with the highest
  // power. It must get its own text and not that of the unfiltered listener.
  carol.Ask(DB_LISTEN, {{"listener", 3}, {"path", "users"}, {"query", {{"orderBy", "power"}, {"limitToLast", 1}}}});
  // Drops whatever came while the listeners were set up, so that the counts below are those of
  // ann's one save.
  bob.events.clear();
  ann.events.clear();
  carol.events.clear();
  ann.SaveRecord("Ann", {{"pushToken", "ann's"}, {"power", 99}});

  ASSERT_EQ(ann.events.size(), 2u);
  EXPECT_EQ(ann.events[0]["value"]["pushToken"], "ann's");
  EXPECT_EQ(ann.events[1]["value"][ann.id]["pushToken"], "ann's");
  // Within one list ann sees her own token and not bob's: keys are hidden by the owner of each
  // record, not for the list as a whole.
  EXPECT_FALSE(ann.events[1]["value"][bob.id].contains("pushToken"));
  ASSERT_EQ(bob.events.size(), 2u);
  EXPECT_FALSE(bob.events[0]["value"].contains("pushToken"));
  EXPECT_EQ(bob.events[0]["value"]["power"], 99);
  EXPECT_FALSE(bob.events[1]["value"][ann.id].contains("pushToken"));
  EXPECT_EQ(bob.events[1]["value"][bob.id]["pushToken"], "bob's");
  ASSERT_EQ(carol.events.size(), 3u);
  // Bob and carol are both strangers to ann's record, and both gave the listener number 1, so the
  // two events are equal in full.
  EXPECT_EQ(carol.events[0], bob.events[0]);
  // For the list they part ways: bob's copy holds his own token, which carol must not get.
  EXPECT_FALSE(carol.events[1]["value"][bob.id].contains("pushToken"));
  EXPECT_EQ(carol.events[2]["value"].size(), 1u);
  EXPECT_FALSE(carol.events[2]["value"][ann.id].contains("pushToken"));
}

TEST_F(DatabaseTest, AClosedConnectionHasNoListeners) {
  // The temporary peer is destroyed at the end of this statement, which closes its connection
  // before the successor opens one.
  Peer(server).Ask(DB_LISTEN, {{"listener", 1}, {"path", "maps"}});
  const Peer successor(server);
  Seed("maps/a", 1);
  EXPECT_THAT(successor.events, IsEmpty());
}

// A connection of Ann's that fills its listeners under her and one place, drops some, moves one and closes: those of
// the same user, the same place and the same numbers on other connections go on hearing, in the order of their
// numbers.
TEST_F(DatabaseTest, ClosingAConnectionWithManyListenersLeavesEveryOtherListenerHearing) {
  const std::string record = "users/" + ann.id;
  // Bob's listeners are made in the order 3, 1, 2 and at different depths, so the order checked at
  // the end can come only from their numbers.
  bob.Ask(DB_LISTEN, {{"listener", 3}, {"path", "maps/board"}});
  // An account holds only a few listeners of one place, so the many of one connection are of many accounts.
  std::vector<std::unique_ptr<Peer>> players;
  // With 128 accounts for 2000 listeners, each account holds at most 16 of the place: 2000 is 15
  // times 128 and 80 more.
  for (int i = 0; i < 128; ++i) players.push_back(std::make_unique<Peer>(server));
  {
    Peer away(server);
    constexpr int64_t MANY = 2000;
    for (int64_t number = 1; number <= MANY; ++number) {
      // The token travels with each request, so one connection can listen on behalf of many
      // accounts in turn.
      away.token = players[static_cast<size_t>(number) % players.size()]->token;
      ASSERT_TRUE(away.Ask(DB_LISTEN, {{"listener", number}, {"path", "maps/board"}}).is_object()) << number;
      // Puts ann's and bob's listeners in the middle of the crowd, ann's under a number that this
      // connection uses too, so that removing the crowd has to pick its own from among them.
      if (number == 1000) {
        ann.Ask(DB_LISTEN, {{"listener", 1000}, {"path", "maps/board"}});
        bob.Ask(DB_LISTEN, {{"listener", 1}, {"path", "maps/board/a"}});
      }
    }
    for (int64_t number = 2; number <= MANY; number += 2) away.Ask(DB_UNLISTEN, {{"listener", number}});
    away.token = ann.token;
    // Number 7 is odd and so was not dropped above. Listening under it again moves it from the
    // board to ann's record.
    away.Ask(DB_LISTEN, {{"listener", 7}, {"path", record}});
    bob.Ask(DB_LISTEN, {{"listener", 2}, {"path", "maps"}});
    ann.Ask(DB_LISTEN, {{"listener", 1}, {"path", record}});
    Seed("maps/board/a", 1);
    // Of 2000 listeners the 1000 odd ones are left, and number 7 has moved away, so 999 hear of
    // the board. The connection closes at the end of this block, with all of them still open.
    EXPECT_EQ(away.events.size(), MANY / 2 - 1);
  }
  // Forgets what the write inside the block announced, so that what follows was heard after the
  // connection had closed.
  ann.events.clear();
  bob.events.clear();
  Seed("maps/board/a", 2);
  ann.SaveRecord("Ann");

  EXPECT_EQ(Json(bob.events), Json::parse(R"([{"listener": 1, "value": 2},
                                              {"listener": 2, "value": {"board": {"a": 2}}},
                                              {"listener": 3, "value": {"a": 2}}])"));
  ASSERT_EQ(ann.events.size(), 2u);
  // Ann's 1000 comes before her 1 because the board was written before the record: the order by
  // number holds within one change, not across changes.
  EXPECT_EQ(ann.events[0], Json({{"listener", 1000}, {"value", {{"a", 2}}}}));
  EXPECT_EQ(ann.events[1]["listener"], 1);
  EXPECT_EQ(ann.events[1]["value"]["name"], "Ann");
}

TEST_F(DatabaseTest, PrivateKeysAreTheOwnersAlone) {
  // Puts a prefs node beside the records under users. Bob's view of users must leave it out, and
  // having saved no record himself he sees one entry, ann's.
  ann.Ask(DB_SET, {{"path", "users/prefs/" + ann.id + "/music"}, {"value", true}});
  bob.Ask(DB_LISTEN, {{"listener", 1}, {"path", "users/" + ann.id}});
  ann.SaveRecord("Ann");
  ASSERT_EQ(bob.events.size(), 1u);
  EXPECT_EQ(bob.Read("users").size(), 1u);
  for (const std::string key : {"pushToken", "facebookId", "appsflyerId"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(ann.Read("users/" + ann.id).contains(key));
    EXPECT_FALSE(bob.Read("users/" + ann.id).contains(key));
    EXPECT_FALSE(bob.Read("users")[ann.id].contains(key));
    EXPECT_FALSE(bob.events[0]["value"].contains(key));
    // Asked for by its own path, a hidden key is refused outright, while in a record or a list it
    // is merely left out.
    EXPECT_EQ(bob.Read("users/" + ann.id + "/" + key), DENIED);
    // An order by a hidden key would tell a stranger which users have it even with the value
    // removed, so the query finds nothing.
    EXPECT_EQ(bob.Read("users", {{"orderBy", key}, {"startAt", ""}}), nullptr);
  }
  // Only the token changes. The record as bob sees it stays the same, so no second event reaches
  // him; an event would itself betray the change.
  ann.SaveRecord("Ann", {{"pushToken", "another"}});
  EXPECT_EQ(bob.events.size(), 1u);
}

TEST_F(DatabaseTest, UsersReadWhatIsTheirsAndWriteOnlyTheirPreferences) {
  const std::string preference = "users/prefs/" + ann.id + "/music";
  EXPECT_EQ(ann.Ask(DB_SET, {{"path", preference}, {"value", true}}), DONE);
  // Refused to bob are the root, the preferences and messages of others, leagues, the chat of a
  // guild he is not in, and a place that no rule names.
  for (const std::string& path :
       std::vector<std::string>{"", "users/prefs", preference, "messages", "messages/" + ann.id, "leagues",
                                "leagues/users/" + ann.id, "chats/guilds/g", "x"}) {
    EXPECT_EQ(bob.Read(path), DENIED) << path;
  }
  for (const std::string& path : std::vector<std::string>{
           "", preference, "users/" + bob.id + "/isBlocked", "messages/" + bob.id,
           "leaderboards/global/power/" + bob.id, "maps/1/g/dynamicTiles/1,1:1", "events/activities/e/" + ann.id}) {
    // Several of these places are about bob himself, such as his own isBlocked or his place on a
    // leaderboard. Being their subject gives him no right to write them.
    for (const char* op : {DB_SET, DB_PUSH}) EXPECT_EQ(bob.Ask(op, {{"path", path}, {"value", false}}), DENIED) << path;
  }
  EXPECT_EQ(ann.Read(preference), true);
}

TEST_F(DatabaseTest, AUserHasSoManyPreferencesWithShortNames) {
  const std::string preferences = "users/prefs/" + ann.id + "/";
  const auto set = [&](const std::string& name, const Json& value) {
    return ann.Ask(DB_SET, {{"path", preferences + name}, {"value", value}});
  };
  // One byte over the limit. The refused name must not take up room either, or the loop below
  // would run out one short.
  EXPECT_EQ(set(std::string(DatabaseService::MAX_PREFERENCE_NAME_BYTES + 1, 'k'), true), INVALID);
  for (size_t i = 0; i < DatabaseService::MAX_PREFERENCES; ++i) ASSERT_EQ(set(std::to_string(i), true), DONE);
  EXPECT_EQ(set("one-more", true), INVALID);
  // Those there may still change, and one gone makes room again.
  EXPECT_EQ(set("0", false), DONE);
  EXPECT_EQ(set("1", nullptr), DONE);
  EXPECT_EQ(set("one-more", true), DONE);
  // The names 0 to the maximum less one were set, 1 was removed and one-more came in its place, so
  // the count is at the maximum again.
  EXPECT_EQ(ann.Read("users/prefs/" + ann.id).size(), DatabaseService::MAX_PREFERENCES);
}

// The right to listen is not settled once at the start: it rests on the guildId in bob's record
// and ends when that goes.
TEST_F(DatabaseTest, LeavingAGuildEndsTheListenerOnItsChat) {
  Seed("users/" + bob.id + "/guild/guildId", "g");
  EXPECT_TRUE(bob.Ask(DB_LISTEN, {{"listener", 1}, {"path", "chats/guilds/g"}}).is_object());
  Seed("users/" + bob.id + "/guild", nullptr);
  Seed("chats/guilds/g/k/text", "He is gone");
  // The one event carries an error in place of a value, so the client learns that its listener has
  // ended, and the text written afterwards never reaches it.
  ASSERT_EQ(bob.events.size(), 1u);
  EXPECT_EQ(bob.events[0]["error"]["code"], DENIED);
}

TEST_F(FilesTest, MetadataIsMergedByAnUpdateAndReplacedByAPut) {
  const std::string path = "UserSaveFiles/" + ann.id + "/data.sd";
  // The length is given because a plain literal would end at the zero byte. With 0xff, which UTF-8
  // never contains, this shows that files are kept as bytes and not as text.
  const std::string data = ToBase64(std::string("a\0\xff", 3));
  ann.Ask(STORAGE_PUT, {{"path", path}, {"data", data}, {"metadata", {{"gold", "1"}, {"actions", "2"}}}});
  ann.Ask(STORAGE_UPDATE_METADATA, {{"path", path}, {"metadata", {{"gold", "3"}}}});
  // The update named gold alone: it goes from 1 to 3, and actions keeps its 2.
  EXPECT_EQ(ann.Ask(STORAGE_GET_METADATA, {{"path", path}})["metadata"], Json({{"gold", "3"}, {"actions", "2"}}));
  EXPECT_EQ(ann.Ask(WEB_GET, ann.Ask(STORAGE_GET_DOWNLOAD_URL, {{"path", path}}))["data"], data);

  // A put without metadata clears what was there, and empty data still makes a file, since its
  // metadata can be read.
  ann.Ask(STORAGE_PUT, {{"path", path}, {"data", ""}});
  EXPECT_THAT(ann.Ask(STORAGE_GET_METADATA, {{"path", path}})["metadata"], IsEmpty());
  EXPECT_EQ(ann.Ask(STORAGE_DELETE, {{"path", path}}), DONE);
  // An update is among these: it must not bring a deleted file back.
  for (const char* op : {STORAGE_GET_METADATA, STORAGE_UPDATE_METADATA, STORAGE_DELETE, STORAGE_GET_DOWNLOAD_URL}) {
    EXPECT_EQ(ann.Ask(op, {{"path", path}}), NOT_FOUND) << op;
  }
}

TEST_F(FilesTest, ASaveIsPrivateAndAReplayCanOnlyBeRead) {
  const std::string save = "UserSaveFiles/" + ann.id + "/data.sd";
  const std::string replay = "UserSaveFiles/" + ann.id + "/OnlineBattles/match";
  for (const std::string& path : {save, replay}) ann.Ask(STORAGE_PUT, {{"path", path}, {"data", "QQ=="}});
  // Every attempt also claims ann's id in its arguments. The server has to go by the token, so the
  // claim gains bob nothing.
  const auto attempt = [&](const char* op, const std::string& path) {
    return bob.Ask(op, {{"path", path}, {"data", "Qg=="}, {"devUserId", ann.id}});
  };
  for (const char* op : {STORAGE_PUT, STORAGE_UPDATE_METADATA, STORAGE_DELETE}) {
    // The last path starts in bob's own folder and climbs out of it into ann's, so checking the
    // prefix alone would let it through.
    for (const std::string& path : {save, replay, "UserSaveFiles/" + bob.id + "/../" + ann.id + "/data.sd"}) {
      EXPECT_EQ(attempt(op, path), DENIED) << op << " " << path;
    }
  }
  for (const char* op : {STORAGE_GET_METADATA, STORAGE_GET_DOWNLOAD_URL}) EXPECT_EQ(attempt(op, save), DENIED);
  const Json saveAddress = ann.Ask(STORAGE_GET_DOWNLOAD_URL, {{"path", save}});
  const Json replayAddress = attempt(STORAGE_GET_DOWNLOAD_URL, replay);
  // Holding the address is not enough: who may read is checked again when the file is fetched.
  EXPECT_EQ(bob.Ask(WEB_GET, saveAddress), DENIED);
  EXPECT_EQ(bob.Ask(WEB_GET, replayAddress)["data"], "QQ==");
  // The data is still what ann put, so none of bob's attempts above wrote over it.
  EXPECT_EQ(ann.Ask(WEB_GET, saveAddress)["data"], "QQ==");
  bob.token = "forged";
  // A replay is open to other players, but the token must still be a real one.
  EXPECT_EQ(bob.Ask(WEB_GET, replayAddress), DENIED);
}

TEST_F(RequestsTest, AMalformedOrOversizedRequestChangesNothing) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // Well-formed JSON whose only trouble is its length: the spaces before the closing brace take it
  // over the limit.
  const std::string padded = R"({"id": 1, "op": "ping")" + std::string(MAX_CLOUD_MESSAGE_BYTES, ' ') + "}";
  for (const std::string& text : std::vector<std::string>{"", "[]", "{\"id\": \"1\"}", "{\"id\": -1}", "\xff",
                                                          R"({"id": 1, "args": )" + deep + "}", padded}) {
    Json reply = ann.Send(text);
    // The nested and the padded message do carry the id 1, yet they are answered under 0, as they
    // are refused before an id is taken from them.
    EXPECT_EQ(reply["id"], 0);
    EXPECT_EQ(reply["error"]["code"], INVALID);
  }

  const std::string save = "UserSaveFiles/" + ann.id + "/data.sd";
  const std::string preferences = "users/prefs/" + ann.id;
  // These messages are sound as a whole and wrong in one thing each: an unknown operation, a path
  // with an empty key, a limit of zero, a number out of range, a value of the wrong type or one
  // too large.
  const std::pair<const char*, Json> requests[] = {
      {"db.drop", DONE},
      {DB_GET, 5},
      {DB_GET, {{"path", 5}}},
      {DB_GET, {{"path", "users//x"}}},
      {DB_GET, {{"path", "users/"}}},
      {DB_GET, {{"path", "users"}, {"query", {{"limitToFirst", 0}}}}},
      {DB_LISTEN, {{"path", "users"}, {"listener", UINT64_MAX}}},
      {DB_SET, {{"path", preferences + "/a\n"}, {"value", true}}},
      {DB_SET, {{"path", preferences + "/a"}, {"value", "text"}}},
      {LINK, Credential("unknown", "secret")},
      {SIGN_IN, Credential("social", "")},
      {STORAGE_PUT, {{"path", save}, {"data", "not base64!"}}},
      {STORAGE_PUT, {{"path", save}, {"data", ToBase64(std::string(FileService::MAX_FILE_BYTES + 1, 'a'))}}},
      {STORAGE_PUT, {{"path", save}, {"data", ""}, {"metadata", {{"gold", 1}}}}},
      {STORAGE_PUT, {{"path", save}, {"data", ""}, {"metadata", {{"gold", std::string(9000, '1')}}}}},
  };
  // The output on failure is cut to 200 characters, as one entry carries a file over the size
  // limit.
  for (const auto& [op, args] : requests) EXPECT_EQ(ann.Ask(op, args), INVALID) << op << args.dump().substr(0, 200);
  EXPECT_EQ(ann.Read(preferences), nullptr);
  // Two of the uploads had acceptable data and were refused for their metadata. They must not
  // leave the file behind without it.
  EXPECT_EQ(ann.Ask(STORAGE_GET_METADATA, {{"path", save}}), NOT_FOUND);
}

TEST_F(RequestsTest, AnIdTooLargeToTakeIsRefusedAndAnsweredAsItCame) {
  // Ids are signed 64-bit numbers. These are 2^64 - 1, 2^63, which is one over the largest, and a
  // number far beyond both. Each comes back as the reply's id, unlike the 0 given to a malformed
  // message.
  for (const char* id : {"18446744073709551615", "9223372036854775808", "1e300"}) {
    const Json reply = ann.Send(std::string(R"({"op": "ping", "id": )") + id + "}");
    EXPECT_EQ(reply["id"], Json::parse(id)) << id;
    EXPECT_EQ(reply["error"]["code"], INVALID);
  }
  EXPECT_EQ(ann.Send(R"({"op": "ping", "id": 9223372036854775807})")["id"], INT64_MAX);
  // In whole digits, not as a decimal.
  std::string text;
  // Keeps the reply's text, because 2^64 fits no integer type and parsing it would make it a
  // floating-point number, hiding how its digits were written.
  auto connection = server.Connect([&](const std::string& message) { text = message; });
  connection->Receive(ParseCloudMessage(R"({"op": "ping", "id": 18446744073709551616})"));
  EXPECT_THAT(text, testing::StartsWith(R"({"id":18446744073709551616,"error":)"));
}

TEST_F(AccountsTest, NewAnonymousPlayersComeAtAPace) {
  // ann's connection has made one already.
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(ann.Ask(SIGN_IN_ANONYMOUSLY).contains("token"));
  // Her own account and the four above make five, and the sixth is refused. A minute then gives
  // back room for exactly one.
  EXPECT_EQ(ann.Ask(SIGN_IN_ANONYMOUSLY), DENIED);
  clock.Advance(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(ann.Ask(SIGN_IN_ANONYMOUSLY).contains("token"));
  EXPECT_EQ(ann.Ask(SIGN_IN_ANONYMOUSLY), DENIED);
  // A credential that makes a new account is paced alike; one known already signs its player in, ten at once and
  // then one every six seconds.
  EXPECT_EQ(ann.Ask(SIGN_IN, Credential("social", "ann's")), DENIED);
  clock.Advance(TimeSpan::FromMinutes(1));
  // The first of the ten makes the account with the minute's one allowance; the other nine find it
  // and use up only the pace of signing in.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ann.Ask(SIGN_IN, Credential("social", "ann's")).contains("token")) << i;
  EXPECT_EQ(ann.Ask(SIGN_IN, Credential("social", "ann's")), DENIED);
  clock.Advance(TimeSpan::FromSeconds(6));
  EXPECT_TRUE(ann.Ask(SIGN_IN, Credential("social", "ann's")).contains("token"));

  // Fresh connections do not get round it: the server as a whole takes a few hundred, then ten a second.
  std::vector<std::unique_ptr<Peer>> crowd;
  // One account was made since the minute passed, and the six seconds after it give back 60 at ten
  // a second, so the server's whole allowance of 500 is there for the crowd.
  for (int i = 0; i < 500; ++i) crowd.push_back(std::make_unique<Peer>(server));
  EXPECT_FALSE(crowd.back()->token.empty());
  // A peer signs in as it is made, so an empty token means that the server turned it down.
  EXPECT_TRUE(Peer(server).token.empty());
  clock.Advance(TimeSpan::FromSeconds(1));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Peer(server).token.empty()) << i;
  EXPECT_TRUE(Peer(server).token.empty());
}

TEST_F(AccountsTest, AnAccountIsSignedInToAtAPaceOfItsOwnFromEveryConnection) {
  ann.Ask(LINK, Credential("social", "ann's"));
  bob.Ask(LINK, Credential("social", "bob's"));
  // Fresh connections, each within its own pace of ten, open twenty sessions of ann's between them, then one a minute.
  std::vector<std::unique_ptr<Peer>> devices;
  int sessions = 0;
  for (int i = 0; i < 4; ++i) {
    devices.push_back(std::make_unique<Peer>(server));
    // A reply with a token adds one and a refusal adds nothing. Of the 40 attempts each stays
    // within its connection's ten, so what stops them at 20 is the account's own pace.
    for (int k = 0; k < 10; ++k)
      sessions += devices.back()->Ask(SIGN_IN, Credential("social", "ann's")).contains("token");
  }
  EXPECT_EQ(sessions, 20);
  EXPECT_EQ(Peer(server).Ask(SIGN_IN, Credential("social", "ann's")), DENIED);
  // Another account is not held back by hers.
  EXPECT_EQ(Peer(server).Ask(SIGN_IN, Credential("social", "bob's"))["user"]["id"], bob.id);
  clock.Advance(TimeSpan::FromMinutes(1));
  EXPECT_EQ(Peer(server).Ask(SIGN_IN, Credential("social", "ann's"))["user"]["id"], ann.id);
  EXPECT_EQ(Peer(server).Ask(SIGN_IN, Credential("social", "ann's")), DENIED);
  // The sessions open before stay open.
  EXPECT_EQ(ann.Ask(USER)["user"]["id"], ann.id);
}

TEST_F(RequestsTest, AFunctionThatFailsIsUndoneAndAnnouncesNothing) {
  server.Functions().Add("broken", [](const FunctionCall& call) -> Json {
    // Writes before it fails, so that there is something to undo, at a place where bob's listener
    // would hear it.
    call.tree.Set(TreePath("maps/a"), 1);
    // Refuse does not return. Its code goes to the caller, while the other exception is answered
    // as "internal" and its text goes to the log alone.
    if (call.params.Has("politely")) Refuse(ErrorCodes::Maps::ShieldedTile, "Shielded");
    throw std::logic_error("a slip");
  });
  bob.Ask(DB_LISTEN, {{"listener", 1}, {"path", "maps"}});
  EXPECT_EQ(ann.Call("broken", {{"politely", true}}), ErrorCodes::Maps::ShieldedTile);
  EXPECT_EQ(ann.Call("broken"), "internal");
  // Takes the errors out of the log as it checks them. There is exactly one, so the polite refusal
  // logged none.
  EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("a slip")));
  EXPECT_EQ(ann.Read("maps"), nullptr);
  EXPECT_THAT(bob.events, IsEmpty());
}

}  // namespace
}  // namespace velmora::server
