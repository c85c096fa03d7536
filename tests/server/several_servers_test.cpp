// Several `velmora-server` processes that serve one world from one PostgreSQL database.

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/build_paths.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "server/heard_in_order.h"
#include "server/raw_client.h"
#include "server/server_process.h"
#include "server/test_store.h"

namespace velmora::server {
namespace {

// The sample configuration of HAProxy under tools/server, run in front of the servers at those addresses.
class Balancer {
 public:
  static constexpr char PROGRAM[] = "/usr/sbin/haproxy";

  Balancer(const std::vector<std::string>& servers) : port(FreePort()) {
    const std::string configuration = (BuildPaths::SourceDir() / "tools/server/haproxy.cfg").string();
    child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      setenv("VELMORA_LISTEN", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
      setenv("VELMORA_SERVER_A", servers.at(0).c_str(), 1);
      setenv("VELMORA_SERVER_B", servers.at(1).c_str(), 1);
      execl(PROGRAM, PROGRAM, "-db", "-q", "-f", configuration.c_str(), nullptr);
      _exit(127);
    }
    // Until it takes connections.
    for (int tries = 0; tries < 100; ++tries) {
      try {
        RawClient probe(port);
        return;
      } catch (const std::exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    ADD_FAILURE() << "the balancer did not start";
  }
  ~Balancer() {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  const uint16_t port;

 private:
  static uint16_t FreePort() {
    asio::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
  }

  pid_t child = -1;
};

// Two servers on one schema of the test cluster.
class SeveralServersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TestCluster()) GTEST_SKIP() << NO_CLUSTER;
    schema.emplace();
  }

  std::unique_ptr<ServerProcess> StartServer(const std::vector<std::string>& more = {}) const {
    std::vector<std::string> arguments = {"--database", schema->Uri(), "--port", "0"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return ServerProcess::With(arguments);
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
  static std::string AddressOf(int number) {
    return "127.1." + std::to_string(number / 250) + "." + std::to_string(1 + number % 250);
  }
  static std::unique_ptr<RawClient> NewPlayer(uint16_t port, int number) {
    auto player = std::make_unique<RawClient>(port, AddressOf(number).c_str());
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
  for (int i = 0; i < WRITES; ++i) {
    if (i == 20 || i == 40) CutWatchers();
    RawClient& writer = i % 3 == 0 ? onA : onB;
    ASSERT_EQ(writer.Ask(CloudOps::DB_SET, {{"path", prefs + "/" + OrderedKey(i)}, {"value", true}})["result"],
              Json::object());
  }

  ExpectHeardInOrder(listener, WRITES);
}

// A sign-out on one server ends the listeners of its session on the other server as on its own: a change after it
// reaches a listener of another player there, and not one of the session that ended, which heard the change before,
// and its token is refused there. Each server serves one request at a time, so that what one of its listeners has
// heard, every connection to it has.
TEST_F(SeveralServersTest, ASignOutOnOneServerEndsTheListenersOfItsSessionOnTheOther) {
  const auto a = StartServer({"--workers", "1"});
  const auto b = StartServer({"--workers", "1"});
  const auto signIn = [](RawClient& player) {
    player.Handshake();
    const Json session = player.Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"];
    player.token = session["token"];
    return session["user"]["id"].get<std::string>();
  };
  RawClient writer(a->Port());
  const std::string record = "users/" + signIn(writer);
  // Powers that a player without a save may have, which the server takes as they are.
  const auto write = [&](int power) {
    const Json record = {{"name", "Writer"}, {"power", power},       {"totalArmyPower", power}, {"pushToken", ""},
                         {"facebookId", ""}, {"appsflyerId", ""},    {"characters", "[]"},      {"appVersion", "1.0"},
                         {"buildNumber", 1}, {"platform", "desktop"}};
    ASSERT_TRUE(Call(writer, "users-updateUserData", record).contains("result"));
  };
  write(10);
  RawClient leaving(a->Port());
  signIn(leaving);
  RawClient leavingOnB(b->Port());
  leavingOnB.Handshake();
  leavingOnB.token = leaving.token;
  RawClient other(b->Port());
  signIn(other);
  for (RawClient* listener : {&leavingOnB, &other}) {
    ASSERT_TRUE(listener->Ask(CloudOps::DB_LISTEN, {{"path", record}, {"listener", 1}})["result"].contains("value"));
  }
  // Both hear a change while the session is open.
  write(20);
  for (RawClient* listener : {&leavingOnB, &other}) ASSERT_EQ(listener->Reply()["value"]["power"], 20);
  ASSERT_EQ(leaving.Ask(CloudOps::SIGN_OUT)["result"], Json::object());
  write(30);
  const Json heard = other.Reply();
  ASSERT_EQ(heard["listener"], 1) << heard;
  EXPECT_EQ(heard["value"]["power"], 30) << heard;
  // Whatever the same telling sent it would have come before this answer.
  EXPECT_EQ(leavingOnB.Ask(CloudOps::PING, Json::object(), 7), Json({{"id", 7}, {"result", Json::object()}}));
  // And the token, which the other server had known from the listen, is nobody's there any more.
  EXPECT_EQ(leavingOnB.Ask(CloudOps::USER)["error"]["code"], "unauthenticated");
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

// Fifty games play through the balancer in front of two servers, each from an address of its own, which the servers
// know it by. One server is killed outright while their writes are under way: nothing that was answered is lost, and
// the games whose connection it held connect again, through the balancer to the other, and go on.
TEST_F(SeveralServersTest, BehindTheBalancerTheGamesOfAKilledServerGoOnOnTheOtherAndLoseNothingAnswered) {
  if (access(Balancer::PROGRAM, X_OK) != 0) GTEST_SKIP() << "HAProxy is not installed (packages.txt names it)";
  auto a = StartServer({"--balancer", "127.0.0.1"});
  const auto b = StartServer({"--balancer", "127.0.0.1"});
  const Balancer balancer({"127.0.0.1:" + std::to_string(a->Port()), "127.0.0.1:" + std::to_string(b->Port())});
  constexpr int GAMES = 50;
  constexpr int WRITES = 12;
  constexpr int KILLED_IN = 4;
  struct Game {
    std::unique_ptr<RawClient> client;
    std::string prefs;
    // The writes answered, and the next one to make.
    std::vector<int> answered;
    int next = 0;
    int reconnections = 0;
  };
  std::vector<Game> games(GAMES);
  for (int i = 0; i < GAMES; ++i) {
    // More new players from one address than it may make at once would be refused, were they counted by the
    // balancer's.
    games[i].client = NewPlayer(balancer.port, i);
    const Json user = games[i].client->Ask(CloudOps::USER)["result"]["user"];
    games[i].prefs = "users/prefs/" + user["id"].get<std::string>();
  }
  // The game connects again with the token it kept, trying again a moment later while the balancer has nowhere to
  // send it, as the game's own transport does.
  const auto reconnect = [&](int i) {
    Game& game = games[i];
    const std::string token = game.client->token;
    ++game.reconnections;
    for (int tries = 0;; ++tries) {
      try {
        game.client = std::make_unique<RawClient>(balancer.port, AddressOf(i).c_str());
        game.client->Handshake();
        game.client->token = token;
        return;
      } catch (const std::exception&) {
        if (tries == 50) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  };
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 3 * WRITES && std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
       ++round) {
    bool isDone = true;
    for (int i = 0; i < GAMES; ++i) {
      Game& game = games[i];
      if (game.next == WRITES) continue;
      isDone = false;
      const std::string write =
          Json{{"id", game.next + 1},
               {"op", CloudOps::DB_SET},
               {"token", game.client->token},
               {"args", {{"path", game.prefs + "/w" + std::to_string(game.next)}, {"value", true}}}}
              .dump();
      try {
        game.client->Send(write);
      } catch (const std::exception&) {
        // Its server went away after its last reply.
        reconnect(i);
        game.client->Send(write);
      }
    }
    if (isDone) break;
    if (round == KILLED_IN) EXPECT_EQ(a->Stop(SIGKILL), 128 + SIGKILL);
    for (int i = 0; i < GAMES; ++i) {
      Game& game = games[i];
      if (game.next == WRITES) continue;
      const Json reply = game.client->Reply();
      if (reply.is_object() && reply.contains("result")) {
        game.answered.push_back(game.next++);
        continue;
      }
      // Lost with its server: the game writes it again.
      ASSERT_TRUE(reply.is_string()) << "game " << i << " round " << round << ": " << reply;
      reconnect(i);
    }
  }
  int reconnected = 0;
  for (int i = 0; i < GAMES; ++i) {
    Game& game = games[i];
    EXPECT_EQ(game.next, WRITES) << "game " << i << " did not go on";
    reconnected += game.reconnections > 0 ? 1 : 0;
    RawClient reader(balancer.port, AddressOf(i).c_str());
    reader.Handshake();
    reader.token = game.client->token;
    const Json kept = reader.Ask(CloudOps::DB_GET, {{"path", game.prefs}})["result"]["value"];
    for (const int write : game.answered) EXPECT_TRUE(kept.contains("w" + std::to_string(write))) << write << kept;
  }
  // The balancer gave the first server its share of the games.
  EXPECT_GT(reconnected, GAMES / 4);
}

}  // namespace
}  // namespace velmora::server
