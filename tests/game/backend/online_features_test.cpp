/*
 * Drives the game's online client against a fake server: leaderboards, friends and inbox messages,
 * chat, guilds, campaign events, owned map tiles and the choice of an opponent. A typical test
 * seeds the server's data tree, lets the client read it or listen to it, and has the client's
 * events append short strings to one shared list. That list is then compared in order, so a
 * missing, doubled or early event fails as surely as a wrong value. Handlers are subscribed before
 * the client starts to listen, because data that already exists is reported too.
 */
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"
#include "platform/cloud/transport/local_transport.h"
#include "support/backend_test.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Starts its tests with the player logged in as user "me", which is why the seeded data uses that
// id wherever the local player is meant.
class OnlineFeaturesTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    SignInAndLogIn();
  }

  // Malformed JSON throws here, at the seeding. Seeding "null" deletes the node, which is how the
  // tests below bring about deletions.
  void Seed(const std::string& path, const char* json) { server->Put(path, Json::parse(json)); }

  // Lets pending work settle first, then hands the list over and leaves it empty. A second call in
  // the same test therefore returns what arrived since the first.
  std::vector<std::string> Seen() {
    Settle();
    return std::exchange(seen, {});
  }

  // Group "g" and cycle "c" are the names used in the seeded league and map paths, so both have to
  // change together. The end time lies ahead of the test clock, so the cycle has not ended yet.
  Ref<ArenaLeague> JoinedLeague() {
    const auto league = MakeRef<ArenaLeague>(ArenaTypes::GoldenVale, Get<FakeSession>().LocalPlayer());
    league->data->group = "g";
    league->data->cycle = MakeRef<ArenaCycle>();
    league->data->cycle->id = "c";
    league->data->cycle->endTime = ToTimestamp(clock.Now()) + 3'600'000;
    return league;
  }

  // A member and not a local, because the handlers hold on to it and are not removed when a test
  // body ends.
  std::vector<std::string> seen;
};

TEST_F(OnlineFeaturesTest, AGlobalBoardFillsInMissingRanksAndFindsThePlayer) {
  // Rows are ordered by score, and a missing rank becomes the place in that order: c comes second
  // with 60 and a third with 50. The stored rank 3 of b is kept although b is first. The player is
  // outside the three rows asked for and has no stored rank, so the personal row carries the
  // largest int32_t.
  Seed("leaderboards/global/power",
       R"({"a": {"score": 50}, "b": {"score": 70, "rank": 3}, "c": {"score": 60}, "me": {"score": 1}})");
  StaticLeaderboard board = Loop().Await(Client().GetStaticLeaderboard("power", 3));
  board.top.push_back(board.personal);
  for (const ArenaScoreData& row : board.top) seen.push_back(Format("{0} {1} {2}", row.userId, row.score, row.rank));
  EXPECT_THAT(Seen(), ElementsAre("b 70 3", "c 60 2", "a 50 3", "me 1 2147483647"));
}

TEST_F(OnlineFeaturesTest, ALeagueBoardRaisesItsRankedEntries) {
  // Entry b has no rank and must raise no event, which leaves "g:a" alone.
  Seed("leagues/cycles/mines/c/groups/g", R"({"a": {"score": 5, "rank": 1}, "b": {"score": 4}})");
  Client().OnPlayerScoreUpdated.Add(
      [&](const std::string& group, const ArenaScoreData& row) { seen.push_back(group + ":" + row.userId); });
  Client().LoadLeagueLeaderboard(*JoinedLeague());
  EXPECT_THAT(Seen(), ElementsAre("g:a"));
}

TEST_F(OnlineFeaturesTest, FriendsAndInboxMessagesArriveAndABrokenOneIsSkipped) {
  // The player may stand on either side of a link: ann is found through user2 and bob through
  // user1. Link 3 does not involve the player and must yield no friend.
  Seed(
      "userLinks",
      R"({"1": {"user1": "me", "user2": "ann"}, "2": {"user1": "bob", "user2": "me"}, "3": {"user1": "x", "user2": "y"}})");
  Seed("matches/m7", R"({"attackerId": "ann", "defenderId": "me"})");
  // Rewards that are a number cannot be read as a list, so "bad" is dropped without stopping the
  // rest, and "old" is left out as already collected. The fight is expected after the gift because
  // its match must first be read from infoPath; the match key m7 is the last part of that path.
  Seed("messages/me", R"({"bad": {"didCollect": false, "rewards": 7}, "old": {"didCollect": true},
      "fight": {"didCollect": false, "type": 1, "infoPath": "matches/m7"},
      "gift": {"didCollect": false, "rewards": [{"rewardType": "gold", "amount": 9}]}})");
  Client().OnFriendUpdated.Add([&](const std::string& id) { seen.push_back(id); });
  Client().OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) {
    seen.push_back(message->key + " " +
                   (message->match ? message->match->matchKey : std::to_string(message->rewards.at(0)->amount)));
  });
  Client().StartListeningToUpdates();
  EXPECT_THAT(Seen(), ElementsAre("ann", "bob", "gift 9", "fight m7"));
}

// A message's rewards are settled heroes first, so that a tome listed before the hero of its group is of that hero's
// class, as an offer's are.
TEST_F(OnlineFeaturesTest, AMessagesTomeFollowsTheHeroOfItsGroupWhereverItIsListed) {
  // The filter admits hero 4 alone, so the random choice has one possible outcome. The tome,
  // listed first, turns from 942 into 948 to suit that hero, and the rewards still arrive in the
  // order listed.
  Seed("messages/me", R"({"gift": {"didCollect": false, "rewards": [
      {"rewardType": "item", "amount": 1, "itemId": 942, "var1": 23,
       "selectionStrategy": {"strategy": "TomeHeroClassMatch", "groupId": "gift"}},
      {"rewardType": "evoItem", "amount": 5, "selectionStrategy": {"strategy": "RandomHero", "groupId": "gift",
       "filters": [{"type": "HeroId", "value": {"ids": [4]}}]}}]}})");
  Client().OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) {
    for (const Ref<PlayerReward>& reward : message->rewards) seen.push_back(std::to_string(reward->itemId));
  });
  Client().StartListeningToUpdates();
  EXPECT_THAT(Seen(), ElementsAre("948", "4"));
}

TEST_F(OnlineFeaturesTest, AChatChannelIsFollowedUntilItIsLeft) {
  const ChatChannel channel(ChatChannelType::Guild, "guilds", "g1");
  Client().OnChatMessageReceived.Add(
      [&](const std::string& group, const Ref<ChatMessage>& m) { seen.push_back(group + "+" + m->key); });
  Client().OnChatMessageDeleted.Add(
      [&](const std::string& group, const Ref<ChatMessage>& m) { seen.push_back(group + "-" + m->text); });
  Seed("chats/guilds/g1/k", R"({"text": "hi", "time": 1})");
  Client().ListenToChatChannel(channel, true);
  // The delete event has to carry the message as it was, since its text can no longer be read from
  // the server.
  Seed("chats/guilds/g1/k", "null");
  // No reply is set up for the send, hence the error "Unknown". The argument is evaluated before
  // the push, so chat events that arrive during the wait land in the list ahead of it.
  seen.push_back(Loop().Await(Client().SendChatMessage("yo", channel)).Error().message);
  EXPECT_THAT(Seen(), ElementsAre("g1+k", "g1-hi", "Unknown"));
  EXPECT_EQ(server->Calls("chats-addChatMessage").at(0),
            Json({{"text", "yo"}, {"channel", "guilds"}, {"group", "g1"}}));
  Client().ListenToChatChannel(channel, false);
  EXPECT_EQ(server->ListenerCount(), 0u);
}

TEST_F(OnlineFeaturesTest, GuildsAreReadFollowedAndGivenUpOnWhenSlow) {
  // bob has no entry under users, so his name stays empty and the joined string is "Ann" + "" +
  // "bob".
  Seed(
      "guilds",
      R"({"base": {"g1": {"displayName": "Oaks"}}, "extended": {"g1": {"members": {"ann": {"rank": 1}, "bob": {"power": 2}}}}})");
  Seed("users/ann/name", R"("Ann")");
  const auto members = Loop().Await(Client().GetGuildExtendedData("g1"))->members;
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].name + members[1].name + members[1].userId, "Annbob");

  Client().OnGuildBaseDataUpdated.Add(
      [&](const Ref<GuildItemData>& guild) { seen.push_back(guild->guildId + guild->displayName); });
  Client().OnGuildDeleted.Add([&](const std::string& id) { seen.push_back("-" + id); });
  Client().ListenToGuildChanges("g1");
  // Listening twice to the same guild must not double its events: one "g1Oaks" is expected.
  Client().ListenToGuildChanges("g1");
  // Deletes the base record only. The extended record of g1 stays, and the reads further down
  // depend on it.
  Seed("guilds/base/g1", "null");
  EXPECT_THAT(Seen(), ElementsAre("g1Oaks", "-g1"));

  // A guild that the server does not have is missing; one that could not be read says why, as a lost connection.
  const auto failure = [&](const std::string& guildId) {
    // Starts a read, gives it 5.5 to finish and turns the outcome into text. Handlers are tried in
    // order, so CloudError has to come before the general std::exception. The delay of 10 used
    // below outlasts the 5.5, so that read must end by its own time limit.
    const auto read = Client().GetGuildExtendedData(guildId);
    Loop().RunFor(5.5);
    EXPECT_TRUE(read.IsDone());
    try {
      read.Get();
    } catch (const CloudError& error) {
      return std::string(error.IsLostConnection() ? "lost: " : "error: ") + error.what();
    } catch (const std::exception& error) {
      return std::string("missing: ") + error.what();
    }
    return std::string("read");
  };
  EXPECT_EQ(failure("g2"), "missing: Unable to find guild extended data for g2");
  Get<LocalTransport>().SetDelay(10);
  EXPECT_EQ(failure("g1"), "lost: Unable to read guild extended data for g1: The server did not answer in time.");
  Get<LocalTransport>().SetDelay(0);
  Get<LocalTransport>().SetOnline(false);
  EXPECT_EQ(failure("g1"), "lost: Unable to read guild extended data for g1: There is no connection to the server.");
  Get<LocalTransport>().SetOnline(true);
  Settle();
  EXPECT_EQ(failure("g1"), "read");
}

TEST_F(OnlineFeaturesTest, CampaignEventsGoOnUntilTheLastOwnerUnregisters) {
  auto& campaigns = Get<IGuildCampaignsFirebaseManager>();
  // The calls below pass only "7_raid", yet the events are looked up under raid/7_raid.
  Seed("guilds/campaigns/g1/cycles/raid/7_raid/events", R"({"a": {"timestamp": 5}, "b": {"timestamp": 20}})");
  const Tracked first, second;
  for (const Tracked* owner : {&first, &second}) {
    // The 10 is the earliest timestamp wanted: event a at 5 is held back, and b at 20 reaches both
    // owners.
    campaigns.RegisterToCampaignEvents("g1", "7_raid", 10, *owner, [&](const CampaignEventDto& event) {
      seen.push_back(std::to_string(event.timestamp));
    });
  }
  EXPECT_THAT(Seen(), ElementsAre("20", "20"));
  campaigns.UnregisterFromCampaignEvents("g1", "7_raid", first);
  EXPECT_EQ(server->ListenerCount(), 1u);
  campaigns.UnregisterFromCampaignEvents("g1", "7_raid", second);
  EXPECT_EQ(server->ListenerCount(), 0u);

  // "maybe" is no boolean, so the reply cannot be read and the claim fails with code -1 although
  // the server answered.
  server->Reply("guildCampaigns-claimTile", {{"success", "maybe"}});
  const auto claim = Loop().Await(campaigns.ClaimTile("7_raid", {4, 7}));
  ASSERT_FALSE(claim.IsOk());
  EXPECT_EQ(claim.Error().code, -1);
  EXPECT_EQ(server->Calls("guildCampaigns-claimTile").at(0)["location"], "4,7");
}

TEST_F(OnlineFeaturesTest, AnOwnedTileIsFollowedUntilItIsLost) {
  const Ref<ArenaLeague> league = JoinedLeague();
  const OverworldLocation tile(3, 5, GetArenaDefinition(ArenaTypes::GoldenVale).mapIds.front());
  const std::string path = Format("maps/{0}/g/dynamicTiles/{1}", tile.mapID, tile.ToString());
  Client().OnOnlineTileChanged.Add(
      [&](const OverworldLocation&, const std::string& json, const std::string&) { seen.push_back(json); });
  Client().OnOnlineTileLost.Add([&](const OverworldLocation& at) { seen.push_back(at.ToString()); });
  Seed(path, R"({"ownerId": "me"})");
  Client().ListenToLeagueOwnerTiles(league);
  // The JSON is compared as the client writes it out again, without the space that the seed has.
  EXPECT_THAT(Seen(), Contains(R"({"ownerId":"me"})"));
  Seed(path, R"({"ownerId": "ann"})");
  // A change of owner is reported as a loss alone; the exact match shows that no changed event
  // comes with it.
  EXPECT_THAT(Seen(), ElementsAre(tile.ToString()));

  const BackendResult<int32_t> collected = Loop().Await(Client().NotifyCollectedMine(*league, tile));
  ASSERT_FALSE(collected.IsOk());
  EXPECT_EQ(collected.Error().message, "Could not collect");
  EXPECT_EQ(
      server->Calls("leagues-performTileAction").at(0),
      Json(
          {{"group", "g"}, {"cycle", "c"}, {"league", "mines"}, {"location", tile.ToString()}, {"action", "collect"}}));
}

TEST_F(OnlineFeaturesTest, AnOpponentIsNeitherThePlayerNorBlocked) {
  const auto local = MakeRef<ArenaPlayer>(std::string("me"));
  local->power = 1000;
  // None of the three may be chosen: "me" is the player, "cheat" is blocked, and "prefs" lies
  // among the users without being one. The result is therefore null.
  Seed("users", R"({"me": {"power": 900}, "cheat": {"power": 800, "isBlocked": true}, "prefs": {"me": {"x": true}}})");
  EXPECT_FALSE(Loop().Await(Client().GetRandomBattlePlayer(local)));
  Seed("users/giant", R"({"power": 5000})");
  EXPECT_EQ(Loop().Await(Client().GetRandomBattlePlayer(local))->userId, "giant");
  // With 970 against the player's 1000, peer is preferred to giant at 5000, who was accepted while
  // nobody closer existed.
  Seed("users/peer", R"({"power": 970})");
  EXPECT_EQ(Loop().Await(Client().GetRandomBattlePlayer(local))->userId, "peer");
}

TEST_F(OnlineFeaturesTest, AFailedReadOfTheOwnRecordDoesNotCreateANewOne) {
  // A failed read must not pass for a missing record, or a fresh record would be sent over an
  // existing one. Once reads work again the record really is missing, and it is created.
  server->Break(CloudOps::DB_GET, CloudErrorCode::Internal);
  EXPECT_FALSE(Loop().Await(Client().GetCurrentPlayer()));
  EXPECT_THAT(server->Calls("users-updateUserData"), IsEmpty());
  server->Mend(CloudOps::DB_GET);
  EXPECT_EQ(Loop().Await(Client().GetCurrentPlayer())->userId, "me");
  EXPECT_TRUE(server->Calls("users-updateUserData").at(0)["characters"].is_string());
}

// Before sign-in the board is read all the same, but nobody on it is the player.
TEST_F(BackendTest, AGlobalBoardReadBeforeSignInHasNoOwnEntry) {
  server->Put("leaderboards/global/power", Json::parse(R"({"a": {"score": 50}})"));
  std::vector<std::string> seen;
  StaticLeaderboard board = Loop().Await(Client().GetStaticLeaderboard("power", 3));
  // The personal row is a default one here: empty id, score 0 and the largest rank.
  board.top.push_back(board.personal);
  for (const ArenaScoreData& row : board.top) seen.push_back(Format("{0} {1} {2}", row.userId, row.score, row.rank));
  EXPECT_THAT(seen, ElementsAre("a 50 1", " 0 2147483647"));
}

}  // namespace

}  // namespace velmora
