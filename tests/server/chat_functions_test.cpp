/*
 * Sends chat calls from three players to a test server and checks the reply, what is stored under
 * the chats path and what a listening peer hears. The fixture puts ann and bob in one guild and
 * leaves cat outside, so a refusal can be told from a success on the same channel. Post adds the
 * text to a channel's JSON, and Heard turns a peer's recorded events back into lines. Roles and
 * league groups are seeded straight into the database.
 */
#include "game/backend/gateway/error_codes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using ErrorCodes::General::MissingParam;
using ErrorCodes::General::PermissionDenied;

constexpr int64_t DAY = 24 * 60 * 60 * 1000;

class ChatFunctionsTest : public WireTest {
 protected:
  // Records are saved first, then ann creates the guild and bob joins by the id from her reply.
  // The refusals below rest on cat staying outside.
  ChatFunctionsTest()
      : WireTest(LoadWith({{"events.json", R"([{"id": "solo", "type": "LiveEvent", "endTime": 2000000000000},
                                               {"id": "guilds", "type": "GuildLiveEvent", "endTime": 2000000000000}])"}})) {
    for (Peer* player : {&ann, &bob, &cat}) player->SaveRecord("Player");
    const Json fields = {{"name", "Wolves"},  {"description", ""},         {"requiredPower", 0}, {"joinType", 0},
                         {"bannerSymbol", 0}, {"bannerColor", "FF0000FF"}, {"bannerShape", 0}};
    guildId = ann.Call("guilds-create", fields)["guildId"];
    EXPECT_EQ(bob.Call("guilds-join", {{"guildId", guildId}}), DONE);
  }

  Json Guild() const { return {{"channel", "guilds"}, {"group", guildId}}; }
  static Json Global() { return {{"channel", "global"}, {"group", "global-1"}}; }
  // The channel is taken by value, so the text goes into a copy and a test can post to the same
  // channel object again.
  static Json Post(Peer& player, Json channel, const std::string& text) {
    channel["text"] = text;
    return player.Call("chats-addChatMessage", channel);
  }
  static Json Listen(Peer& player, int listener, const std::string& path) {
    return player.Ask(CloudOps::DB_LISTEN,
                      {{"listener", listener}, {"path", path}, {"query", {{"orderBy", "time"}, {"limitToLast", 250}}}});
  }
  // The texts of the last value a listener heard, oldest first, or the error that ended it.
  static Json Heard(const Peer& player, int listener) {
    Json heard;
    for (const Json& event : player.events) {
      if (event["listener"] != listener) continue;
      if (event.contains("error")) return event["error"]["code"];
      // An event is taken as the full value, not as a change to the one before, so the list starts
      // afresh.
      heard = Json::array();
      std::vector<std::pair<int64_t, std::string>> lines;
      for (const auto& [key, message] : event["value"].items()) lines.emplace_back(message["time"], message["text"]);
      // Pairs sort by time and then by text, so lines of the same millisecond come out in
      // alphabetical order, not in the order sent.
      std::ranges::sort(lines);
      for (const auto& [time, text] : lines) heard.push_back(text);
    }
    return heard;
  }

  Peer cat{server};
  std::string guildId;
};

TEST_F(ChatFunctionsTest, AGuildsLinesReachItsListeningMembersInOrderAndALeaverHearsNoMore) {
  ASSERT_TRUE(Listen(bob, 1, "chats/guilds/" + guildId).is_object());
  EXPECT_EQ(Listen(cat, 1, "chats/guilds/" + guildId), DENIED);
  const Json sent = Post(ann, Guild(), "Hold the pass");
  ASSERT_TRUE(sent.contains("path")) << sent;
  // Gives the two lines different times, so their order rests on time; the stored first line is
  // then 1000 ms old, as checked below.
  clock.Advance(TimeSpan::FromSeconds(1));
  Post(bob, Guild(), "On my way");
  EXPECT_EQ(Heard(bob, 1), Json::parse(R"(["Hold the pass", "On my way"])"));
  // Stored as a player's line, with nothing more.
  EXPECT_EQ(ann.Read(sent["path"]),
            (Json{{"text", "Hold the pass"}, {"type", 0}, {"userId", ann.id}, {"time", Now() - 1000}}));
  // Only members speak in a guild's channel.
  EXPECT_EQ(Post(cat, Guild(), "Let me in"), PermissionDenied);

  ASSERT_EQ(bob.Call("guilds-leave"), DONE);
  EXPECT_EQ(Heard(bob, 1), DENIED);
  EXPECT_EQ(Post(bob, Guild(), "Still here?"), PermissionDenied);
  // These are the two accepted lines: the posts refused to cat, and to bob after he left, stored
  // nothing.
  EXPECT_EQ(ann.Read("chats/guilds/" + guildId).size(), 2u);
}

TEST_F(ChatFunctionsTest, ALineThatShowsNothingIsTooLongOrHoldsTagsIsRefusedAndNotStored) {
  // In turn: nothing, spaces, characters with no visible shape, a closed tag, an open tag, one
  // letter past the limit and a line break. The limit itself is allowed, since 200 letters pass at
  // the end.
  for (const std::string& text : {std::string(), std::string("   "), std::string("\u200b\u2060\u3164"),
                                  std::string("<color=#ff0000>SYSTEM</color>: you won"), std::string("<size=200>BIG"),
                                  std::string(201, 'a'), std::string("two\nlines")}) {
    EXPECT_EQ(Post(ann, Global(), text), MissingParam) << text;
  }
  EXPECT_EQ(Post(ann, {{"channel", "global"}, {"group", "elsewhere"}}, "hi"), MissingParam);
  EXPECT_EQ(Post(ann, {{"channel", "guilds"}, {"group", "../global"}}, "hi"), MissingParam);
  EXPECT_EQ(ann.Read("chats/global/global-1"), nullptr);
  EXPECT_TRUE(Post(ann, Global(), std::string(200, 'a')).contains("path"));
}

// A league's group speaks among itself, and an event's players in its group while it is listed: a player of another
// group, or of none, is refused, and a guild's event is for members of a guild.
TEST_F(ChatFunctionsTest, ALeagueOrEventChannelTakesLinesOnlyFromThoseWhoPlayInIt) {
  Seed("leagues/cycles/gold/c7/base/players/" + bob.id, {{"group", "g1"}});
  Seed("leagues/cycles/gold/c7/base/players/" + cat.id, {{"group", "g2"}});
  const Json league = {{"channel", "gold"}, {"cycle", "c7"}, {"group", "g1"}};
  EXPECT_TRUE(Post(bob, league, "gg").contains("path"));
  EXPECT_EQ(Post(cat, league, "let me in"), PermissionDenied);
  EXPECT_EQ(Post(ann, league, "let me in"), PermissionDenied);
  // Membership is looked up by cycle: bob's record is under c7, so c8 refuses him even for the
  // same group name.
  EXPECT_EQ(Post(bob, {{"channel", "gold"}, {"cycle", "c8"}, {"group", "g1"}}, "next round"), PermissionDenied);
  EXPECT_EQ(cat.Read("chats/cycles/gold/c7/g1").size(), 1u);

  const Json solo = {{"channel", "events"}, {"cycle", "solo"}, {"group", "event-solo"}};
  const Json guilds = {{"channel", "events"}, {"cycle", "guilds"}, {"group", "event-guilds"}};
  EXPECT_TRUE(Post(cat, solo, "go go").contains("path"));
  // The group has to be the event's own: event-solo passes for solo and event-other does not. An
  // event missing from events.json is refused even when its group name matches.
  EXPECT_EQ(Post(cat, {{"channel", "events"}, {"cycle", "solo"}, {"group", "event-other"}}, "hi"), PermissionDenied);
  EXPECT_EQ(Post(cat, {{"channel", "events"}, {"cycle", "gone"}, {"group", "event-gone"}}, "hi"), PermissionDenied);
  EXPECT_EQ(Post(cat, guilds, "no guild"), PermissionDenied);
  EXPECT_TRUE(Post(ann, guilds, "for the Wolves").contains("path"));
}

TEST_F(ChatFunctionsTest, AuthorsAndModeratorsDeleteLinesButNobodyDeletesTheGames) {
  const auto keyOf = [](const Json& sent) {
    const std::string path = sent["path"];
    return path.substr(path.rfind('/') + 1);
  };
  const std::string first = keyOf(Post(ann, Global(), "first"));
  const std::string second = keyOf(Post(ann, Global(), "second"));
  const auto remove = [&](Peer& player, const std::string& key) {
    Json args = Global();
    args["key"] = key;
    return player.Call("chats-deleteChatMessage", args);
  };
  EXPECT_EQ(remove(bob, first), PermissionDenied);
  EXPECT_EQ(remove(ann, first), DONE);
  Seed("users/" + cat.id + "/profile/userType", 2);
  EXPECT_EQ(remove(cat, second), DONE);
  // Deleting a line that is already gone still answers DONE, so a repeated request is no error.
  EXPECT_EQ(remove(cat, second), DONE);
  // Stored with type 1, where a player's line has type 0. The type decides: cat, who could delete
  // ann's line, is refused here, though the entry names bob as its userId.
  Seed("chats/global/global-1/sys", {{"text", "{name} joined"}, {"type", 1}, {"userId", bob.id}, {"time", Now()}});
  EXPECT_EQ(remove(cat, "sys"), PermissionDenied);
  EXPECT_EQ(ann.Read("chats/global/global-1").size(), 1u);
}

TEST_F(ChatFunctionsTest, AModeratorsTimeOutSilencesAPlayerUntilItEnds) {
  const Json timeOut = {{"userId", bob.id}, {"endTime", Now() + 7 * DAY}};
  EXPECT_EQ(cat.Call("chats-setUserChatCooldown", timeOut), PermissionDenied);
  Seed("users/" + cat.id + "/profile/userType", 1);
  // Seven days are accepted and 400 are refused, so the length of a time-out has an upper limit
  // somewhere between.
  EXPECT_EQ(cat.Call("chats-setUserChatCooldown", {{"userId", bob.id}, {"endTime", Now() + 400 * DAY}}), MissingParam);
  EXPECT_EQ(cat.Call("chats-setUserChatCooldown", timeOut), DONE);
  EXPECT_EQ(bob.Read("users/extended/" + bob.id + "/chatCooldown"), Now() + 7 * DAY);
  EXPECT_EQ(Post(bob, Global(), "hello?"), PermissionDenied);
  EXPECT_EQ(Post(bob, Guild(), "hello?"), PermissionDenied);
  // One second past the end, so the test does not depend on whether the last millisecond still
  // counts.
  clock.Advance(TimeSpan::FromDays(7) + TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Post(bob, Global(), "I am back").contains("path"));
  // A moderator is never silenced by another.
  Seed("users/" + ann.id + "/profile/userType", 1);
  EXPECT_EQ(cat.Call("chats-setUserChatCooldown", {{"userId", ann.id}, {"endTime", Now() + DAY}}), PermissionDenied);
}

}  // namespace
}  // namespace velmora::server
