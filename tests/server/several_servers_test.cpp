// Several `velmora-server` processes that serve one world from one PostgreSQL database.

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "server/raw_client.h"
#include "server/server_process.h"
#include "server/test_store.h"

namespace velmora::server {
namespace {

// Two servers on one schema of the test cluster.
class SeveralServersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
    schema.emplace();
  }

  std::unique_ptr<ServerProcess> StartServer() const {
    return ServerProcess::With({"--database", schema->Uri(), "--port", "0"});
  }

  // Cuts the connections on which the servers hear of each other's changes, as a database that restarts or a network
  // that drops them would.
  static void CutWatchers() {
    PGconn* connection = PQconnectdb(TestCluster()->c_str());
    PGresult* result = PQexec(connection, (std::string("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                                                       "application_name = '") +
                                           PostgresStore::WATCHER_NAME + "'")
                                              .c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
  }

  // A new player on that server, signed in from an address of its own and with a record, as a game makes one.
  static std::unique_ptr<RawClient> NewPlayer(uint16_t port, int number) {
    const std::string from = "127.1." + std::to_string(number / 250) + "." + std::to_string(1 + number % 250);
    auto player = std::make_unique<RawClient>(port, from.c_str());
    player->Handshake();
    player->SignIn();
    const Json record = {{"name", "Player " + std::to_string(number)},
                         {"power", 100},
                         {"totalArmyPower", 100},
                         {"pushToken", ""},
                         {"facebookId", ""},
                         {"appsflyerId", ""},
                         {"characters", "[]"},
                         {"appVersion", "1.0"},
                         {"buildNumber", 1},
                         {"platform", "desktop"}};
    EXPECT_TRUE(Call(*player, "users-updateUserData", record).contains("result"));
    return player;
  }
  static Json Call(RawClient& player, const std::string& name, const Json& data) {
    return player.Ask(CloudOps::CALL_FUNCTION, {{"name", "main-" + name}, {"data", data}});
  }

  std::optional<TestSchema> schema;
};

// A listener on one server hears what is written through another server of its database as well as through its own,
// in the order the writes were committed, none lost and none heard twice, while the connection on which its server
// hears of the other's changes is cut twice on the way.
TEST_F(SeveralServersTest, AListenerHearsTheWritesOfEveryServerInTheOrderTheyWereCommitted) {
  const auto a = StartServer();
  const auto b = StartServer();
  RawClient listener(a->Port());
  listener.Handshake();
  const Json session = listener.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
  listener.token = session["token"];
  const std::string prefs = "users/prefs/" + session["user"]["id"].get<std::string>();
  ASSERT_EQ(listener.Ask(CloudOps::DB_LISTEN, {{"path", prefs}, {"listener", 1}})["result"],
            Json({{"value", nullptr}}));

  RawClient onA(a->Port());
  RawClient onB(b->Port());
  for (RawClient* writer : {&onA, &onB}) {
    writer->Handshake();
    writer->token = listener.token;
  }
  constexpr int WRITES = 60;
  const auto key = [](int i) { return std::string(i < 10 ? "f0" : "f") + std::to_string(i); };
  for (int i = 0; i < WRITES; ++i) {
    if (i == 20 || i == 40) CutWatchers();
    RawClient& writer = i % 3 == 0 ? onA : onB;
    ASSERT_EQ(writer.Ask(CloudOps::DB_SET, {{"path", prefs + "/" + key(i)}, {"value", true}})["result"],
              Json::object());
  }

  // Each value heard is what the first writes made, and each holds more of them than the one before.
  size_t heard = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (heard < WRITES && std::chrono::steady_clock::now() < until) {
    const Json event = listener.Reply();
    ASSERT_TRUE(event.is_object()) << event;
    ASSERT_EQ(event["listener"], 1) << event;
    const Json& value = event["value"];
    ASSERT_GT(value.size(), heard) << "heard again or out of order: " << event;
    size_t i = 0;
    for (const auto& [name, flag] : value.items()) ASSERT_EQ(name, key(static_cast<int>(i++))) << event;
    heard = value.size();
  }
  EXPECT_EQ(heard, static_cast<size_t>(WRITES));
}

// A flood of one player's requests split between two servers is paced as one server paces it: the burst once, and a
// turn for each interval that passes, where each server alone let its own burst through.
TEST_F(SeveralServersTest, AFloodSplitOverTwoServersIsPacedAsOne) {
  const auto a = StartServer();
  const auto b = StartServer();
  RawClient onA(a->Port());
  RawClient onB(b->Port());
  onA.Handshake();
  onB.Handshake();
  const Json session = onA.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
  const std::string userId = session["user"]["id"];
  onA.token = onB.token = session["token"];
  struct Flood {
    const char* op;
    Json args;
    // The pace's burst, and its turns a second.
    int burst;
    double perSecond;
  };
  const std::vector<Flood> floods = {
      {CloudOps::STORAGE_PUT,
       {{"path", "UserSaveFiles/" + userId + "/save"}, {"data", "c2F2ZQ=="}, {"metadata", Json::object()}},
       30,
       0.5},
      {CloudOps::DB_GET, {{"path", "users/prefs/" + userId}}, 300, 20},
  };
  for (const Flood& flood : floods) {
    int taken = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2 * flood.burst; ++i) {
      const Json reply = (i % 2 == 0 ? onA : onB).Ask(flood.op, flood.args);
      if (reply.contains("result")) {
        ++taken;
      } else {
        ASSERT_EQ(reply["error"]["code"], "permission-denied") << reply;
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(taken, flood.burst) << flood.op;
    EXPECT_LE(taken, flood.burst + 1 + static_cast<int>(seconds * flood.perSecond)) << flood.op;
  }
}

// Two players who ask two servers at the same moment for a guild's last seat: one of them has it, and the guild holds
// ten members, not eleven. The world's lock makes each request see the one before it, whichever server served it.
TEST_F(SeveralServersTest, AGuildsLastSeatAskedOfTwoServersAtOnceIsTakenOnce) {
  const auto a = StartServer();
  const auto b = StartServer();
  int players = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<RawClient>> members;
    members.push_back(NewPlayer(a->Port(), players++));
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
      members.push_back(NewPlayer(seat % 2 == 0 ? a->Port() : b->Port(), players++));
      ASSERT_EQ(Call(*members.back(), "guilds-join", {{"guildId", guildId}})["result"]["data"], Json::object());
    }
    std::unique_ptr<RawClient> onA = NewPlayer(a->Port(), players++);
    std::unique_ptr<RawClient> onB = NewPlayer(b->Port(), players++);
    for (RawClient* joiner : {onA.get(), onB.get()}) {
      joiner->Send(Json{{"id", 7},
                        {"op", CloudOps::CALL_FUNCTION},
                        {"token", joiner->token},
                        {"args", {{"name", "main-guilds-join"}, {"data", {{"guildId", guildId}}}}}}
                       .dump());
    }
    const Json replies[] = {onA->Reply(), onB->Reply()};
    int seated = 0;
    for (const Json& reply : replies) {
      if (reply.contains("result")) {
        ++seated;
      } else {
        ASSERT_EQ(Json::parse(reply["error"]["message"].get<std::string>())["code"], ErrorCodes::Guilds::GuildIsFull)
            << reply;
      }
    }
    EXPECT_EQ(seated, 1) << replies[0] << replies[1];
    const Json summary = onA->Ask(CloudOps::DB_GET, {{"path", "guilds/base/" + guildId}})["result"]["value"];
    EXPECT_EQ(summary["memberCount"], 10);
    const Json seats = onA->Ask(CloudOps::DB_GET, {{"path", "guilds/extended/" + guildId + "/members"}});
    EXPECT_EQ(seats["result"]["value"].size(), 10u);
  }
}

}  // namespace
}  // namespace velmora::server
