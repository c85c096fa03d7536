#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <thread>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/data/heroes/character_data.h"
#include "platform/cloud/transport/web_socket_transport.h"
#include "server/network/network_server.h"
#include "server/raw_client.h"
#include "server/server_process.h"
#include "server/web_socket_writes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

class NetworkServerTest : public testing::Test {
 protected:
  ~NetworkServerTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  // A new client still gets its answer.
  void ExpectServing() {
    RawClient client(network.Port());
    client.Handshake();
    EXPECT_EQ(client.Ask(CloudOps::PING), Json({{"id", 1}, {"result", Json::object()}}));
  }

  void ExpectConnections(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (network.ConnectionCount() != count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(network.ConnectionCount(), count);
  }

  LogCapture log;
  // The game's rules, as a server outside a game holds them: a player's power is weighed by them.
  const BattleRules rules{BuildPaths::ContentDir()};
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  // Small, so that a slow reader is found soon.
  NetworkServer network{game, {.maxUnsentBytes = 1 << 20}};
};

TEST_F(NetworkServerTest, MalformedFramesAndOversizedMessagesEndOnlyTheirOwnConnection) {
  RawClient bystander(network.Port());
  bystander.Handshake().SignIn();

  RawClient notWebSocket(network.Port());
  notWebSocket.SendRaw("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
  RawClient garbage(network.Port());
  garbage.SendRaw(std::string(64, '\xff'));

  // A frame from a client must be masked; this one is not.
  RawClient unmasked(network.Port());
  unmasked.Handshake().SendRaw("\x81\x02{}");
  EXPECT_TRUE(std::holds_alternative<beast::error_code>(unmasked.Next()));

  RawClient notUtf8(network.Port());
  notUtf8.Handshake().Send("{\"id\": 1, \"op\": \"\xff\"}");
  EXPECT_TRUE(std::holds_alternative<beast::error_code>(notUtf8.Next()));

  RawClient oversized(network.Port());
  oversized.Handshake();
  beast::error_code sendError;
  oversized.ws.write(asio::buffer(std::string(MAX_CLOUD_REQUEST_BYTES + 1, ' ')), sendError);
  EXPECT_TRUE(std::holds_alternative<beast::error_code>(oversized.Next()));

  // What is a frame but not a request gets the protocol's answer, and the connection stays.
  RawClient confused(network.Port());
  confused.Handshake().Send("not json");
  EXPECT_EQ(confused.Reply()["error"]["code"], INVALID);
  confused.Send(Json{{"id", 2}, {"op", "ping"}}.dump(), /*isText=*/false);
  EXPECT_EQ(confused.Reply()["id"], 2);

  EXPECT_EQ(bystander.Ask(CloudOps::USER)["result"]["user"]["providers"], Json::array());
  ExpectServing();
}

TEST_F(NetworkServerTest, AReaderTooSlowForItsRepliesIsDroppedAndTheOthersAreServed) {
  RawClient slow(network.Port(), 4096);
  slow.Handshake().SignIn();
  const std::string path =
      "UserSaveFiles/" + slow.Ask(CloudOps::USER)["result"]["user"]["id"].get<std::string>() + "/data.sd";
  const std::string data = ToBase64(std::string(256 << 10, 'x'));
  ASSERT_EQ(slow.Ask(CloudOps::STORAGE_PUT, {{"path", path}, {"data", data}}),
            Json({{"id", 1}, {"result", Json::object()}}));
  const Json url = slow.Ask(CloudOps::STORAGE_GET_DOWNLOAD_URL, {{"path", path}})["result"];

  // It asks for the file again and again and reads none of it.
  const std::string request = Json{{"id", 5}, {"op", CloudOps::WEB_GET}, {"token", slow.token}, {"args", url}}.dump();
  beast::error_code sendError;
  for (int i = 0; i < 200 && !sendError; ++i) slow.ws.write(asio::buffer(request), sendError);
  ExpectConnections(0);
  ExpectServing();
}

TEST_F(NetworkServerTest, AClientThatVanishesMidRequestLeavesTheServerServing) {
  RawClient listener(network.Port());
  listener.Handshake().SignIn();
  listener.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", "leaderboards"}});
  RawClient writer(network.Port());
  writer.Handshake().SignIn();
  const std::string request = Json{{"id", 3},
                                   {"op", CloudOps::DB_SET},
                                   {"token", writer.token},
                                   {"args", {{"path", "users/prefs/x/y"}, {"value", true}}}}
                                  .dump();
  // One goes in the middle of a frame, one straight after its request, one in the middle of its handshake.
  writer.SendRaw(std::string{'\x81', '\xfe', '\x01', '\x00', 'm', 'a', 's', 'k'} + request.substr(0, 10));
  writer.Vanish();
  listener.Send(request);
  listener.Vanish();
  RawClient halfway(network.Port());
  halfway.SendRaw("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");
  halfway.Vanish();

  ExpectConnections(0);
  ExpectServing();
}

TEST_F(NetworkServerTest, RequestsSentBeforeTheWriteOfTheOneBeforeWasHandedBackAreEachSentAndAnswered) {
  asio::io_context context;
  WebSocketWrites::Stream ws(context);
  beast::get_lowest_layer(ws).connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), network.Port()));
  ws.handshake("127.0.0.1", "/");
  std::optional<beast::error_code> failure;
  WebSocketWrites writes(ws, [&](beast::error_code error) { failure = error; });
  // As a client sends that sends its next request on a reply which came before the write of the last was handed
  // back: here none has been, since nothing has run yet.
  writes.Send(Json{{"id", 1}, {"op", CloudOps::PING}}.dump());
  writes.Send(Json{{"id", 2}, {"op", CloudOps::PING}}.dump());

  std::vector<int64_t> answered;
  beast::flat_buffer buffer;
  std::function<void()> read = [&] {
    ws.async_read(buffer, [&](beast::error_code error, size_t) {
      if (error) return;
      answered.push_back(Json::parse(beast::buffers_to_string(buffer.data()))["id"]);
      buffer.consume(buffer.size());
      if (answered.size() < 2) read();
    });
  };
  read();
  context.run_for(10s);
  EXPECT_EQ(answered, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(writes.Unsent(), 0u);
  EXPECT_FALSE(failure);
  beast::get_lowest_layer(ws).close();
  context.restart();
  context.run();
}

// Every connection hears each write's events before its reply, and all in the order they were made, however many
// connections a write reaches and however fast they come.
TEST_F(NetworkServerTest, EachConnectionHearsEveryMessageInTheOrderItWasMade) {
  constexpr int WRITES = 40;
  RawClient writer(network.Port());
  writer.Handshake().SignIn();
  const std::string record = "users/" + writer.Ask(CloudOps::USER)["result"]["user"]["id"].get<std::string>();
  std::vector<std::unique_ptr<RawClient>> listeners;
  for (int i = 0; i < 4; ++i) {
    listeners.push_back(std::make_unique<RawClient>(network.Port()));
    listeners.back()->Handshake().SignIn();
    listeners.back()->Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", record}});
  }
  writer.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", record}});
  for (int power = 1; power <= WRITES; ++power) {
    writer.WriteOwnPower(power);
  }
  for (int power = 1; power <= WRITES; ++power) {
    EXPECT_EQ(writer.Reply()["value"]["power"], power);
    const Json reply = writer.Reply();
    EXPECT_EQ(reply["id"], power + 1);
    EXPECT_FALSE(reply.contains("error")) << reply;
  }
  for (const auto& listener : listeners) {
    for (int power = 1; power <= WRITES; ++power) EXPECT_EQ(listener->Reply()["value"]["power"], power);
  }
  // The writer's sign-in, look at itself, listen and writes, and each listener's sign-in and listen.
  EXPECT_THAT(network.Account(), testing::StartsWith(Format("Served {0} requests.", 3 + WRITES + 2 * 4)));
}

// A connection's waiting messages go to the system together, and the answers to its pings go among them whole, each
// frame after the other.
TEST_F(NetworkServerTest, PongsGoAmongAConnectionsMessagesWholeAndInTurn) {
  constexpr int WRITES = 40;
  RawClient writer(network.Port());
  writer.Handshake().SignIn();
  const std::string record = "users/" + writer.Ask(CloudOps::USER)["result"]["user"]["id"].get<std::string>();
  RawClient listener(network.Port());
  listener.Handshake().SignIn();
  listener.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", record}});
  int pongs = 0;
  listener.ws.control_callback([&](websocket::frame_type kind, beast::string_view) {
    if (kind == websocket::frame_type::pong) ++pongs;
  });
  for (int power = 1; power <= WRITES; ++power) {
    writer.WriteOwnPower(power);
    listener.ws.ping(websocket::ping_data(std::to_string(power)));
  }
  for (int power = 1; power <= WRITES; ++power) EXPECT_EQ(listener.Reply()["value"]["power"], power);
  // Each pong was written when its ping was read, and so before the answer to what came after the pings.
  EXPECT_EQ(listener.Ask(CloudOps::PING, {}, 7), Json({{"id", 7}, {"result", Json::object()}}));
  EXPECT_EQ(pongs, WRITES);
}

TEST_F(NetworkServerTest, AStopSendsWhatWasAnsweredAndClosesEveryConnection) {
  RawClient client(network.Port());
  client.Handshake();
  for (int id = 1; id <= 20; ++id) client.Send(Json{{"id", id}, {"op", CloudOps::PING}}.dump());
  EXPECT_EQ(client.Reply()["id"], 1);
  std::thread stopper([&] { network.Stop(); });
  int answered = 1;
  for (auto next = client.Next(); std::holds_alternative<Json>(next); next = client.Next()) {
    EXPECT_EQ(std::get<Json>(next)["id"], ++answered);
  }
  stopper.join();
  EXPECT_EQ(client.ws.reason().code, websocket::close_code::going_away);
  EXPECT_EQ(network.ConnectionCount(), 0u);
  EXPECT_THROW(RawClient{network.Port()}, boost::system::system_error);
}

// Games that write all at once have their requests served together. A kill comes among them: each that was answered
// as done is there when the server starts again.
TEST(NetworkServerProcessTest, WhatWasAnsweredSurvivesAKillAmongRequestsServedTogether) {
  constexpr int GAMES = 4;
  constexpr int WRITES = 60;
  const std::filesystem::path folder = Folders::Data() / "server";
  struct Game {
    std::string token;
    std::string prefs;
    std::vector<std::string> done;
  };
  std::vector<Game> games(GAMES);
  {
    ServerProcess server(folder, 0);
    std::vector<std::unique_ptr<RawClient>> clients;
    for (Game& game : games) {
      clients.push_back(std::make_unique<RawClient>(server.Port()));
      clients.back()->Handshake().SignIn();
      game.token = clients.back()->token;
      game.prefs = "users/prefs/" + clients.back()->Ask(CloudOps::USER)["result"]["user"]["id"].get<std::string>();
    }
    for (int write = 1; write <= WRITES; ++write) {
      for (int i = 0; i < GAMES; ++i) {
        clients[i]->Send(Json{{"id", write},
                              {"op", CloudOps::DB_SET},
                              {"token", games[i].token},
                              {"args", {{"path", Format("{0}/p{1}", games[i].prefs, write)}, {"value", true}}}}
                             .dump());
      }
    }
    const auto hear = [&](int i) {
      const auto next = clients[i]->Next();
      if (!std::holds_alternative<Json>(next)) return false;
      const Json& reply = std::get<Json>(next);
      if (reply.contains("result")) games[i].done.push_back(Format("p{0}", reply["id"].get<int>()));
      return true;
    };
    for (int heard = 0; heard < WRITES / 2; ++heard) ASSERT_TRUE(hear(0));
    EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    for (int i = 0; i < GAMES; ++i) {
      while (hear(i)) {
      }
    }
  }
  ServerProcess again(folder, 0);
  for (const Game& game : games) {
    RawClient client(again.Port());
    client.Handshake().token = game.token;
    const Json kept = client.Ask(CloudOps::DB_GET, {{"path", game.prefs}})["result"]["value"];
    for (const std::string& name : game.done) EXPECT_EQ(kept.value(name, false), true) << name;
  }
  EXPECT_GE(games[0].done.size(), size_t{WRITES / 2});
}

// The server run on its own, as players reach it, counts what a gold mine of the Golden Vale made by the mines' own
// table: the structure is captured and guarded, the server starts again six hours on, and its owner collects it.
TEST(NetworkServerProcessTest, AGuardedGoldMineOfALeagueIsCollectedOntoTheBoardByTheServerOnItsOwn) {
  const std::filesystem::path folder = Folders::Data() / "server";
  const auto call = [](RawClient& client, const std::string& name, const Json& data) {
    const Json reply = client.Ask(CloudOps::CALL_FUNCTION, {{"name", "main-" + name}, {"data", data}});
    EXPECT_FALSE(reply.contains("error")) << name << ": " << reply.dump();
    return reply.contains("result") ? reply["result"]["data"] : Json::object();
  };
  const std::string tile = "10,6:7";
  std::string token;
  std::string id;
  Json params;
  {
    ServerProcess server(folder, 0, {"--now", "2026-06-03T09:00:00"});
    RawClient ann(server.Port());
    ann.Handshake().SignIn();
    token = ann.token;
    id = ann.Ask(CloudOps::USER)["result"]["user"]["id"];
    const Json membership = call(ann, "leagues-joinLeague", {{"name", "mines"}});
    ASSERT_TRUE(membership.contains("group")) << membership.dump();
    params = {
        {"league", "mines"}, {"cycle", membership["cycle"]["id"]}, {"group", membership["group"]}, {"location", tile}};
    ArenaMatch match;
    match.attackerId = id;
    match.defenderId = ArenaPlayer::NO_USER_ID;
    match.result = ArenaMatch::ATTACKER_WON;
    match.startTime = 5;
    Json capture = params;
    capture["match"] = ToJson(match);
    call(ann, "maps-addTileMatch", capture);
    Json hero = Json::parse(ToJson(CharacterDTO()));
    hero["baseId"] = 30;
    Json guard = params;
    guard["characters"] = Json::array({hero}).dump();
    call(ann, "maps-setCharactersOnTile", guard);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
  }
  ServerProcess server(folder, 0, {"--now", "2026-06-03T15:00:00"});
  RawClient ann(server.Port());
  ann.Handshake().token = token;
  Json collect = params;
  collect["action"] = "collect";
  const Json collected = call(ann, "leagues-performTileAction", collect);
  // A mine of the first level makes one gold a minute: six hours of it, less the moments of the restart.
  EXPECT_NEAR(collected.value("amount", 0), 360, 5) << collected.dump();
  const std::string board =
      "leagues/cycles/mines/" + params["cycle"].get<std::string>() + "/groups/" + params["group"].get<std::string>();
  const Json standing = ann.Ask(CloudOps::DB_GET, {{"path", board}})["result"]["value"];
  EXPECT_EQ(standing[id]["score"], collected.value("amount", 0)) << standing.dump();

  // Another member weighs the energy of an attack on it and starts the battle, which locks it for him.
  RawClient bob(server.Port());
  bob.Handshake().SignIn();
  ASSERT_EQ(call(bob, "leagues-joinLeague", {{"name", "mines"}})["group"], params["group"]);
  Json attack = params;
  attack["defenderId"] = id;
  EXPECT_GT(call(bob, "maps-validateTileBeforeMatch", attack).value("energyCost", 0), 0);
  attack["action"] = "startBattle";
  EXPECT_TRUE(call(bob, "leagues-performTileAction", attack)["seed"].is_number_integer());
}

TEST(WebSocketTransportTest, AGameWaitsForItsFirstConnectionAndComesBackWhenTheServerDoes) {
  LogCapture log;
  auto game = std::make_unique<GameServer>(Folders::Data() / "server.db", LoadWith({}));
  auto network = std::make_unique<NetworkServer>(*game, NetworkOptions{});
  const uint16_t port = network->Port();
  network.reset();

  WebSocketTransport transport(*ServerAddress::Parse("ws://127.0.0.1:" + std::to_string(port)));
  std::vector<std::string> heard;
  Tracked listener;
  transport.onMessage.Add(&listener, [&](const std::string& message) { heard.push_back(message); });
  int losses = 0;
  int connections = 0;
  transport.onDisconnected.Add(&listener, [&] { ++losses; });
  transport.onConnected.Add(&listener, [&] { ++connections; });
  // Sent before the first attempt is over: kept, and lost with it.
  EXPECT_TRUE(transport.IsConnected());
  transport.Send(R"({"id": 1, "op": "ping"})");
  const std::vector<Runtime*> runtimes{&Runtime::Current()};
  ASSERT_TRUE(RunUntilInRealTime(runtimes, [&] { return losses == 1; }));
  EXPECT_FALSE(transport.IsConnected());
  // The first failure says where the game looked, and nothing else of it is an error.
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(log.warnings[0], testing::HasSubstr("The server at ws://127.0.0.1:" + std::to_string(port) +
                                                  " cannot be reached (Connection refused): the game plays offline"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  transport.Send(R"({"id": 2, "op": "ping"})");
  // Its tries after half a second and after one more fail as well, and say nothing.
  const auto tried = std::chrono::steady_clock::now() + std::chrono::milliseconds(1800);
  RunUntilInRealTime(runtimes, [&] { return std::chrono::steady_clock::now() > tried; });
  EXPECT_EQ(log.warnings.size(), 1u);

  network = std::make_unique<NetworkServer>(*game, NetworkOptions{.port = port});
  ASSERT_TRUE(RunUntilInRealTime(runtimes, [&] { return connections == 1; }));
  transport.Send(R"({"id": 3, "op": "ping"})");
  ASSERT_TRUE(RunUntilInRealTime(runtimes, [&] { return !heard.empty(); }));
  EXPECT_EQ(Json::parse(heard.at(0))["id"], 3);
  EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace velmora::server
