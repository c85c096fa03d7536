// One network server whose requests are served side by side by several workers, each a server of one PostgreSQL
// database with a connection of its own, as `velmora-server --workers` runs them.

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/format.h"
#include "game/backend/gateway/error_codes.h"
#include "server/heard_in_order.h"
#include "server/network/network_server.h"
#include "server/raw_client.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

constexpr int64_t DAY = 24 * 60 * 60 * 1000;

// A weekly league of six towers whose first prize is a hero of two to choose from, with three bots.
constexpr char LEAGUES[] = R"([{"league": "forest", "repeatDays": 7,
    "tiles": ["3,5:14", "5,10:14", "7,4:14", "9,12:14", "11,6:14", "13,10:14"], "botNames": ["Fenn Oakshield"],
    "cycle": {"id": "forest", "displayName": "Forest Battlegrounds", "endTime": 604800000, "groupSize": 6,
              "rewardTiers": [{"ranks": "1-6", "rewards": [{"rewardType": "gold", "amount": 500}]}],
              "leagueSystem": {"allowedCaptures": 2, "ranks": {"amount": [2, 2], "ranking": {"up": 1, "down": 1}},
                               "chooseHeroReward": {"options": [30, 51]}}}}])";
constexpr char BOTS[] = R"({"inputParties": [
    {"power": 50, "characters": [{"extendedCharacter": {"baseId": 10, "level": 2}}]},
    {"power": 90, "characters": [{"extendedCharacter": {"baseId": 52, "level": 4}}]},
    {"power": 99, "characters": [{"extendedCharacter": {"baseId": 60, "level": 5}}]}],
    "inputScores": [40, 20, 10], "inputNames": ["Hobb", "Wenna", "Aldric"]})";

// Two workers on a schema of the test cluster. The network hands its connections to the workers in turn, so that
// of two connections made one after the other, each is served by another worker.
class WorkersTest : public testing::Test {
 protected:
  static constexpr int WORKERS = 2;

  void SetUp() override {
    if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
    schema.emplace();
    const ServerContent content = LoadWith({{"leagues.json", LEAGUES}, {"arena_bots.json", BOTS}});
    std::vector<GameServer*> serving;
    for (int i = 0; i < WORKERS; ++i) {
      games.push_back(std::make_unique<GameServer>(std::make_unique<PostgresStore>(schema->Address()), content,
                                                   BattleDice{}, ledger));
      serving.push_back(games.back().get());
    }
    network.emplace(serving, NetworkOptions{});
  }
  void TearDown() override {
    network.reset();
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }

  // A new player, from an address of its own, whose connection is the next one made.
  std::unique_ptr<RawClient> NewPlayer() {
    const int number = players++;
    const std::string from = "127.2." + std::to_string(number / 250) + "." + std::to_string(1 + number % 250);
    auto player = std::make_unique<RawClient>(network->Port(), from.c_str());
    player->Handshake().SignIn();
    return player;
  }
  // Another connection of the same player.
  std::unique_ptr<RawClient> AgainAs(const RawClient& player) {
    auto again = std::make_unique<RawClient>(network->Port());
    again->Handshake().token = player.token;
    return again;
  }
  static Json Call(RawClient& player, const std::string& name, const Json& data) {
    return player.Ask(CloudOps::CALL_FUNCTION, {{"name", "main-" + name}, {"data", data}});
  }
  // Both send their request, then both read the reply: the workers serve them at once.
  static std::vector<Json> AtOnce(const std::vector<RawClient*>& players, const std::string& name,
                                  const std::vector<Json>& data) {
    for (size_t i = 0; i < players.size(); ++i) {
      players[i]->Send(Json{{"id", 7},
                            {"op", CloudOps::CALL_FUNCTION},
                            {"token", players[i]->token},
                            {"args", {{"name", "main-" + name}, {"data", data[i]}}}}
                           .dump());
    }
    std::vector<Json> replies;
    for (RawClient* player : players) replies.push_back(player->Reply());
    return replies;
  }
  static int FunctionCode(const Json& reply) {
    return Json::parse(reply["error"]["message"].get<std::string>())["code"].get<int>();
  }

  LogCapture log;
  // The game's rules, as a server outside a game holds them: a player's power is weighed by them.
  const BattleRules rules{BuildPaths::ContentDir()};
  // In the third round of the league.
  ManualClock clock{LocalTimeFromTimestamp(14 * DAY + 3600'000)};
  std::optional<TestSchema> schema;
  // As `velmora-server` shares one among its workers.
  const std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
  std::vector<std::unique_ptr<GameServer>> games;
  std::optional<NetworkServer> network;
  int players = 0;
};

// A listener served by one worker hears the writes that the other worker serves as well as those of its own, in the
// order they were committed, none lost and none heard twice.
TEST_F(WorkersTest, AListenerOnOneWorkerHearsTheWritesOfEveryWorkerInTheOrderTheyWereCommitted) {
  const auto listener = std::make_unique<RawClient>(network->Port());
  listener->Handshake();
  const Json session = listener->Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
  listener->token = session["token"];
  const std::string prefs = "users/prefs/" + session["user"]["id"].get<std::string>();
  ASSERT_EQ(listener->Ask(CloudOps::DB_LISTEN, {{"path", prefs}, {"listener", 1}})["result"],
            Json({{"value", nullptr}}));
  const std::unique_ptr<RawClient> onOther = AgainAs(*listener);
  const std::unique_ptr<RawClient> onSame = AgainAs(*listener);

  constexpr int WRITES = 40;
  for (int i = 0; i < WRITES; ++i) {
    // The last of them on the other worker.
    RawClient& writer = i % 3 == 1 ? *onSame : *onOther;
    ASSERT_EQ(writer.Ask(CloudOps::DB_SET, {{"path", prefs + "/" + OrderedKey(i)}, {"value", true}})["result"],
              Json::object());
  }

  ExpectHeardInOrder(*listener, WRITES);
}

// Two players who ask the two workers at the same moment for a guild's last seat: one of them has it, and the guild
// holds ten members, not eleven.
TEST_F(WorkersTest, AGuildsLastSeatAskedOfTwoWorkersAtOnceIsTakenOnce) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<RawClient>> members;
    members.push_back(NewPlayer());
    const Json founded = Call(*members[0], "guilds-create",
                              {{"name", "Wolves " + std::to_string(round)},
                               {"description", "We hold the pass."},
                               {"requiredPower", 0},
                               {"joinType", 0},
                               {"bannerSymbol", 2},
                               {"bannerColor", "3366ccff"},
                               {"bannerShape", 1}});
    ASSERT_TRUE(founded.contains("result")) << founded;
    const std::string guildId = founded["result"]["data"]["guildId"];
    for (int seat = 1; seat < 9; ++seat) {
      members.push_back(NewPlayer());
      ASSERT_EQ(Call(*members.back(), "guilds-join", {{"guildId", guildId}})["result"]["data"], Json::object());
    }
    const std::unique_ptr<RawClient> first = NewPlayer();
    const std::unique_ptr<RawClient> second = NewPlayer();
    const Json join = {{"guildId", guildId}};
    const std::vector<Json> replies = AtOnce({first.get(), second.get()}, "guilds-join", {join, join});
    int seated = 0;
    for (const Json& reply : replies) {
      if (reply.contains("result")) {
        ++seated;
      } else {
        ASSERT_EQ(FunctionCode(reply), ErrorCodes::Guilds::GuildIsFull) << reply;
      }
    }
    EXPECT_EQ(seated, 1) << replies[0] << replies[1];
    const Json summary = first->Ask(CloudOps::DB_GET, {{"path", "guilds/base/" + guildId}})["result"]["value"];
    EXPECT_EQ(summary["memberCount"], 10);
    const Json seats = first->Ask(CloudOps::DB_GET, {{"path", "guilds/extended/" + guildId + "/members"}});
    EXPECT_EQ(seats["result"]["value"].size(), 10u);
  }
}

// A player whose two connections, one on each worker, choose the league's hero reward at the same moment, one hero on
// each: one of them is chosen, once, and the membership holds that one.
TEST_F(WorkersTest, AHeroRewardChosenOnTwoWorkersAtOnceIsChosenOnce) {
  for (int round = 0; round < 3; ++round) {
    const std::unique_ptr<RawClient> player = NewPlayer();
    const std::unique_ptr<RawClient> again = AgainAs(*player);
    const Json joined = Call(*player, "leagues-joinLeague", {{"name", "forest"}});
    ASSERT_TRUE(joined.contains("result")) << joined;
    const Json membership = joined["result"]["data"];
    const auto choice = [&](int hero) {
      return Json{
          {"league", "forest"}, {"cycle", membership["cycle"]["id"]}, {"group", membership["group"]}, {"heroId", hero}};
    };
    const std::vector<Json> replies =
        AtOnce({player.get(), again.get()}, "leagues-chooseHeroReward", {choice(30), choice(51)});
    std::vector<Json> chosen;
    for (const Json& reply : replies) {
      if (reply.contains("result")) {
        chosen.push_back(reply["result"]["data"]["heroId"]);
      } else {
        ASSERT_EQ(FunctionCode(reply), ErrorCodes::General::PermissionDenied) << reply;
      }
    }
    ASSERT_EQ(chosen.size(), 1u) << replies[0] << replies[1];
    EXPECT_EQ(Call(*again, "leagues-joinLeague", {{"name", "forest"}})["result"]["data"]["heroId"], chosen[0]);
  }
}

// One account's connections, made one after the other, land on the two workers in turn, and its listeners are asked
// for on all of them at once. The process holds what one worker would: 8 connections, 2,048 listeners and 64 of them
// apart, where each worker counted its own and let twice as many through.
TEST_F(WorkersTest, AnAccountsConnectionsAndListenersAreBoundedOnceForAllTheWorkers) {
  std::vector<std::unique_ptr<RawClient>> connections;
  connections.push_back(std::make_unique<RawClient>(network->Port()));
  RawClient& first = *connections.front();
  first.Handshake();
  const Json session = first.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
  first.token = session["token"];
  const std::string record = "users/" + session["user"]["id"].get<std::string>();
  // A connection counts once it is used by the account.
  ASSERT_TRUE(first.Ask(CloudOps::USER).contains("result"));
  while (connections.size() < GameServer::MAX_CONNECTIONS_PER_ACCOUNT) {
    connections.push_back(AgainAs(first));
    ASSERT_TRUE(connections.back()->Ask(CloudOps::USER).contains("result")) << connections.size();
  }
  // The ninth and the tenth, one on each worker.
  for (int past = 0; past < WORKERS; ++past) {
    const Json refused = AgainAs(first)->Ask(CloudOps::USER);
    EXPECT_EQ(refused.value("error", Json::object()).value("code", Json()), DENIED) << refused;
  }

  // Each connection asks for `each` listeners without waiting, all before any reply is read: the replies say how many
  // were taken, and why the others were not.
  int64_t number = 0;
  std::map<std::string, size_t> refusals;
  const auto listen = [&](size_t each, const Json& query) {
    for (const auto& connection : connections) {
      for (size_t i = 0; i < each; ++i) {
        ++number;
        // Each of a place of its own, within the few of one place that an account holds.
        Json args = {{"listener", number},
                     {"path", query.is_null() ? Format("{0}/k{1}", record, number) : std::string("users")},
                     {"query", query}};
        // Each of its own, so that it is worked out apart.
        if (!query.is_null()) args["query"]["limitToFirst"] = number;
        connection->Send(
            Json{{"id", number}, {"op", CloudOps::DB_LISTEN}, {"token", connection->token}, {"args", args}}.dump());
      }
    }
    size_t taken = 0;
    for (const auto& connection : connections) {
      for (size_t i = 0; i < each; ++i) {
        const Json reply = connection->Reply();
        if (reply.contains("result")) {
          ++taken;
        } else {
          EXPECT_EQ(reply["error"]["code"], INVALID) << reply;
          ++refusals[reply["error"]["message"].get<std::string>()];
        }
      }
    }
    // An account's reads and listens are paced: its turns have come back before the next.
    clock.Advance(TimeSpan::FromSeconds(20));
    return taken;
  };
  const Json apart = {{"orderBy", "power"}};
  const Json alike = nullptr;

  EXPECT_EQ(listen(9, apart), DatabaseService::MAX_LISTENERS_APART_PER_ACCOUNT);
  EXPECT_EQ(refusals, (std::map<std::string, size_t>{{"There are too many listeners with a query of their own.", 8}}));
  size_t taken = DatabaseService::MAX_LISTENERS_APART_PER_ACCOUNT;
  for (int round = 0; round < 8; ++round) taken += listen(32, alike);
  EXPECT_EQ(taken, DatabaseService::MAX_LISTENERS_PER_ACCOUNT);
  EXPECT_EQ(refusals["There are too many listeners."], 8 * 8 * 32 + 64 - DatabaseService::MAX_LISTENERS_PER_ACCOUNT);

  // Once its connections close, with their listeners, the account is let in again and listens again as far.
  connections.clear();
  std::unique_ptr<RawClient> again;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       std::chrono::steady_clock::now() < until;) {
    again = std::make_unique<RawClient>(network->Port());
    again->Handshake().token = session["token"];
    if (again->Ask(CloudOps::USER).contains("result")) break;
    again.reset();
  }
  ASSERT_TRUE(again);
  connections.push_back(std::move(again));
  refusals.clear();
  EXPECT_EQ(listen(DatabaseService::MAX_LISTENERS_APART_PER_ACCOUNT + 1, apart),
            DatabaseService::MAX_LISTENERS_APART_PER_ACCOUNT);
}

// A token signed out through one server of a process is refused by the other at its next request, though that one had
// found its session open and has heard nothing of the sign-out through the database; and its listener there hears no
// more. Neither watches the other servers' changes here, so the ledger alone tells it.
TEST(WorkersOfOneProcessTest, ATokenSignedOutThroughOneIsRefusedAtOnceByTheOther) {
  if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  LogCapture log;
  const BattleRules rules{BuildPaths::ContentDir()};
  const TestSchema schema;
  const auto ledger = std::make_shared<Ledger>();
  GameServer one(std::make_unique<PostgresStore>(schema.Address()), LoadWith({}), BattleDice{}, ledger);
  GameServer other(std::make_unique<PostgresStore>(schema.Address()), LoadWith({}), BattleDice{}, ledger);
  Peer leaving(one);
  Peer there(other);
  there.token = leaving.token;
  Peer writer(other);
  ASSERT_TRUE(there.Ask(CloudOps::USER).is_object());
  ASSERT_TRUE(there.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", "users/" + writer.id}}).is_object());
  // Another player's sign-out on the same server as the listener leaves it be.
  Peer passing(one);
  ASSERT_EQ(passing.Ask(CloudOps::SIGN_OUT), DONE);
  ASSERT_EQ(writer.SaveRecord("Before"), DONE);
  ASSERT_EQ(there.events.size(), 1u);

  ASSERT_EQ(leaving.Ask(CloudOps::SIGN_OUT), DONE);
  EXPECT_EQ(there.Ask(CloudOps::USER), "unauthenticated");
  writer.SaveRecord("After");
  EXPECT_EQ(there.events.size(), 1u) << there.events.back();
  // The player's other sessions, and the other players', stay open on both.
  EXPECT_TRUE(writer.Ask(CloudOps::USER).is_object());
  Peer back(one);
  back.token = writer.token;
  EXPECT_TRUE(back.Ask(CloudOps::USER).is_object());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace velmora::server
