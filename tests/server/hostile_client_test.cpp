// What a stranger with one account tries against the server, each bounded in time: each is refused, or costs the
// server no more than its bound, while honest players are served.

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "server/database/database_service.h"
#include "server/network/network_server.h"
#include "server/raw_client.h"
#include "server/requests/failures.h"
#include "server/server_process.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

const Json PONG = {{"id", 1}, {"result", Json::object()}};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_UNDER_ADDRESS_CHECKER
#endif
#endif
#ifdef VELMORA_UNDER_ADDRESS_CHECKER
constexpr bool UNDER_ADDRESS_CHECKER = true;
#else
constexpr bool UNDER_ADDRESS_CHECKER = false;
#endif

// A ping whose arguments hold that many empty objects: small as text, many times larger as a tree.
std::string PingOfEmptyObjects(int id, size_t count) {
  std::string text = Format(R"({{"id":{0},"op":"ping","args":{{"a":[)", id);
  for (size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
  return text + "]}}";
}

TEST(HostileClientTest, ConnectionsAndUnfinishedHandshakesAreBoundedPerAddress) {
  LogCapture log;
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {.maxConnectionsPerAddress = 5, .maxHandshakesPerAddress = 3}};

  // Connections that never start their handshake: the fourth is closed at once.
  std::vector<std::unique_ptr<RawClient>> silent;
  for (int i = 0; i < 3; ++i) silent.push_back(std::make_unique<RawClient>(network.Port(), "127.0.0.3"));
  std::this_thread::sleep_for(100ms);
  RawClient oneTooMany(network.Port(), "127.0.0.3");
  EXPECT_TRUE(oneTooMany.IsClosedByServer());
  // Others are served meanwhile.
  RawClient other(network.Port(), "127.0.0.4");
  EXPECT_EQ(other.Handshake().Ask(CloudOps::PING), PONG);
  silent.clear();

  // Of open connections, the sixth is refused, and its place is free again once one of them closes.
  std::vector<std::unique_ptr<RawClient>> open;
  for (int i = 0; i < 5; ++i) {
    open.push_back(std::make_unique<RawClient>(network.Port(), "127.0.0.5"));
    ASSERT_EQ(open.back()->Handshake().Ask(CloudOps::PING), PONG);
  }
  RawClient sixth(network.Port(), "127.0.0.5");
  EXPECT_THROW(sixth.Handshake(), boost::system::system_error);
  open.front()->Vanish();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (network.ConnectionCount() > 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  std::this_thread::sleep_for(50ms);
  RawClient later(network.Port(), "127.0.0.5");
  EXPECT_EQ(later.Handshake().Ask(CloudOps::PING), PONG);
}

// Behind a load balancer, each connection is bounded by the client that the balancer's first line names, not by the
// balancer's address, which all of them share; a connection from the balancer whose first line names nobody is closed.
TEST(HostileClientTest, BehindABalancerEachClientThatItNamesIsBoundedByItsOwnAddress) {
  LogCapture log;
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {.maxHandshakesPerAddress = 3, .balancer = "127.0.0.9"}};
  const auto via = [&](const std::string& line) {
    auto client = std::make_unique<RawClient>(network.Port(), "127.0.0.9");
    client->SendRaw(line);
    return client;
  };
  const auto naming = [](const char* client) { return Format("PROXY TCP4 {0} 127.0.0.1 50000 7460\r\n", client); };

  std::vector<std::unique_ptr<RawClient>> silent;
  for (int i = 0; i < 3; ++i) silent.push_back(via(naming("10.0.0.1")));
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(via(naming("10.0.0.1"))->IsClosedByServer());
  EXPECT_EQ(via(naming("10.0.0.2"))->Handshake().Ask(CloudOps::PING), PONG);
  // The balancer's own checks name nobody in particular.
  EXPECT_EQ(via("PROXY UNKNOWN\r\n")->Handshake().Ask(CloudOps::PING), PONG);
  for (const std::string& line :
       {std::string("GET / HTTP/1.1\r\n"), std::string("PROXY TCP4 nobody 127.0.0.1 1 2\r\n"), std::string(200, 'x')}) {
    EXPECT_TRUE(via(line)->IsClosedByServer()) << line;
  }
  // A client that comes directly is its own.
  RawClient direct(network.Port(), "127.0.0.8");
  EXPECT_EQ(direct.Handshake().Ask(CloudOps::PING), PONG);
}

// Connections take every file that the server leaves them, under a small limit of open files: the accept loop waits
// instead of spinning a processor, keeps the files that the rest of the server needs (the sanitizer build's checker
// among them, which stopped the server out of files), and takes players again as soon as files are free.
TEST(HostileClientTest, AFullFileTableHoldsTheAcceptLoopBackAndPlayersAreTakenAgainOnceFilesAreFree) {
  constexpr rlim_t OPEN_FILES = 64;
  ServerProcess server(Folders::Data() / "server", 0, {}, OPEN_FILES);
  // From many addresses, so that no address's bound closes them first.
  std::vector<std::unique_ptr<RawClient>> silent;
  for (int i = 0; i < 120; ++i) {
    const std::string from = Format("127.0.1.{0}", 1 + i / 6);
    silent.push_back(std::make_unique<RawClient>(server.Port(), from.c_str()));
  }
  const double before = server.ProcessorSeconds();
  std::this_thread::sleep_for(1s);
  const double spent = server.ProcessorSeconds() - before;
  EXPECT_LT(spent, 0.3) << "of a second's processor time while out of files";
  EXPECT_THAT(server.Complained(), testing::HasSubstr("no file left for a new connection"));

  silent.clear();
  const auto start = std::chrono::steady_clock::now();
  bool served = false;
  while (!served && std::chrono::steady_clock::now() - start < 10s) {
    try {
      RawClient honest(server.Port(), "127.0.0.2");
      served = honest.Handshake().Ask(CloudOps::PING) == PONG;
    } catch (const boost::system::system_error&) {
      std::this_thread::sleep_for(50ms);
    }
  }
  EXPECT_TRUE(served);
}

// 8.5 million pings from a client that never read their pongs took the server to 2.1 GB: the WebSocket answers each
// ping by itself, and its pongs are held to the bound of what a connection has not read, as its replies are. Pongs
// sent unasked, which the WebSocket only takes in, are no cost.
TEST(HostileClientTest, PingsFloodedByAClientThatNeverReadsThePongsEndItsConnectionAtTheBoundOfWhatItHasNotRead) {
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {.maxUnsentBytes = 1 << 20}};
  // Framed as a client must, masked with a key of zeros: a thousand pings, or pongs, of 125 bytes each.
  const auto frames = [](char opcode) {
    const std::string frame = std::string{opcode, '\xfd', 0, 0, 0, 0} + std::string(125, 'p');
    std::string many;
    for (int i = 0; i < 1000; ++i) many += frame;
    return many;
  };
  // Up to 26 MB of them, far past what the system holds of its pongs on the way and the connection's bound: whether
  // the server closed the connection on the way (the client's write fails), and false when every one was taken.
  const auto flood = [](RawClient& client, const std::string& many) {
    for (int i = 0; i < 200; ++i) {
      std::optional<beast::error_code> outcome;
      asio::async_write(beast::get_lowest_layer(client.ws).socket(), asio::buffer(many),
                        [&](beast::error_code error, size_t) { outcome = error; });
      client.context.restart();
      client.context.run_for(10s);
      if (!outcome) return false;
      if (*outcome) return true;
    }
    return false;
  };
  RawClient pinger(network.Port(), 4096);
  pinger.Handshake();
  EXPECT_TRUE(flood(pinger, frames('\x89')));

  RawClient ponger(network.Port(), 4096, "127.0.0.3");
  ponger.Handshake();
  EXPECT_FALSE(flood(ponger, frames('\x8a')));
  EXPECT_EQ(ponger.Ask(CloudOps::PING), PONG);
  RawClient honest(network.Port(), "127.0.0.2");
  EXPECT_EQ(honest.Handshake().Ask(CloudOps::PING), PONG);
}

// Sixty-four connections of one address that sent pings as fast as they were answered, 58,000 a second, took the
// server's store thread and its network thread from everybody: another player's reads waited 19 ms at the median and
// 61 ms at the 99th percentile. What nothing else paces is paced by the address that sends it, over all its
// connections and whichever it closes, by reading no further; every request is answered, and others are served
// meanwhile.
TEST(HostileClientTest, RequestsOfOneAddressAreReadAtItsPaceOverAllItsConnectionsWhileOthersAreServed) {
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {.requestBurstPerAddress = 20, .requestIntervalMsPerAddress = 20}};
  constexpr int PER_CONNECTION = 30;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<RawClient>> flooding;
  for (int c = 0; c < 2; ++c) {
    flooding.push_back(std::make_unique<RawClient>(network.Port(), "127.0.0.6"));
    flooding.back()->Handshake();
    for (int i = 0; i < PER_CONNECTION; ++i) flooding.back()->Send(Json{{"id", i + 1}, {"op", "ping"}}.dump());
  }
  RawClient other(network.Port(), "127.0.0.7");
  EXPECT_EQ(other.Handshake().Ask(CloudOps::PING), PONG);
  const auto otherAnswered = std::chrono::steady_clock::now();
  for (auto& client : flooding) {
    for (int i = 0; i < PER_CONNECTION; ++i) EXPECT_EQ(client->Reply()["id"], i + 1);
  }
  // The first 20 at once, the other 40 a turn each, some 800 ms.
  const auto floodAnswered = std::chrono::steady_clock::now();
  EXPECT_GE(floodAnswered - start, 600ms);
  EXPECT_LT(otherAnswered - start, floodAnswered - start - 300ms);

  // A connection made again has no turns of its own.
  flooding.clear();
  RawClient again(network.Port(), "127.0.0.6");
  again.Handshake();
  const auto asked = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) again.Send(Json{{"id", i + 1}, {"op", "ping"}}.dump());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(again.Reply()["id"], i + 1);
  EXPECT_GE(std::chrono::steady_clock::now() - asked, 5 * 20ms);
}

// 512 connections from eight addresses, each with 500 KB of a message that it never ended, held 288 MB of the server:
// what the messages begun and not yet whole hold is bounded over all connections, and past it the connection whose
// message began the longest ago is closed. Those that end theirs, and those that only ping between them, are served.
TEST(HostileClientTest, MessagesBegunAndNeverEndedHoldNoMoreThanTheirBoundOverEveryConnection) {
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {.maxUnfinishedBytesInAll = 1 << 20}};
  RawClient pinging(network.Port(), "127.0.0.2");
  pinging.Handshake().ws.ping({});
  // A text frame of 400 KiB, masked with a key of zeros, of which 200 KiB come.
  std::string begun = {'\x81', '\xff', 0, 0, 0, 0, 0, 6, 64, 0, 0, 0, 0, 0};
  begun += std::string(200 << 10, 'x');
  std::vector<std::unique_ptr<RawClient>> attackers;
  for (int i = 0; i < 8; ++i) {
    const std::string from = Format("127.0.2.{0}", i + 1);
    attackers.push_back(std::make_unique<RawClient>(network.Port(), from.c_str()));
    attackers.back()->Handshake().SendRaw(begun);
    std::this_thread::sleep_for(50ms);
  }
  RawClient honest(network.Port(), "127.0.0.3");
  honest.Handshake();
  EXPECT_EQ(honest.Ask(CloudOps::PING, {{"a", std::string(300 << 10, 'y')}}), PONG);
  EXPECT_TRUE(attackers.front()->IsClosedByServer());
  EXPECT_FALSE(attackers.back()->IsClosedByServer());
  EXPECT_EQ(pinging.Ask(CloudOps::PING), PONG);
  EXPECT_EQ(honest.Ask(CloudOps::PING), PONG);
}

// Six messages of 15 MB of empty objects took the server to 2.9 GB: a request is at most 512 KiB, one of more values
// than any request of the game is refused unread, and those sent faster than they are served wait within the bound of
// bytes, the trees much larger than their text as text. Every one is answered.
TEST(HostileClientTest, RequestsOfManyValuesAreBoundedAndEachAnswered) {
  ServerProcess server(Folders::Data() / "server", 0);
  constexpr int CONNECTIONS = 4;
  constexpr int REQUESTS = 24;
  std::vector<std::unique_ptr<RawClient>> attackers;
  for (int c = 0; c < CONNECTIONS; ++c) {
    attackers.push_back(std::make_unique<RawClient>(server.Port()));
    attackers.back()->Handshake();
  }
  const std::string probe = PingOfEmptyObjects(0, 1);
  const std::string tooMany = PingOfEmptyObjects(0, (MAX_CLOUD_REQUEST_BYTES - probe.size()) / 3);
  ASSERT_LE(tooMany.size(), MAX_CLOUD_REQUEST_BYTES);
  for (int id = 1; id <= REQUESTS; ++id) {
    const std::string request = PingOfEmptyObjects(id, 9'000);
    for (auto& attacker : attackers) {
      attacker->Send(request);
      attacker->Send(tooMany);
    }
  }
  for (auto& attacker : attackers) {
    for (int id = 1; id <= REQUESTS; ++id) {
      EXPECT_EQ(attacker->Reply()["id"], id);
      EXPECT_EQ(attacker->Reply()["error"]["code"], INVALID);
    }
  }
  // The address checker's allocator keeps what is freed in a quarantine of 256 MB, and that only: the server peaks at
  // 400 MB under it, and at 90 MB with no quarantine (ASAN_OPTIONS=quarantine_size_mb=0).
  if (!UNDER_ADDRESS_CHECKER) EXPECT_LT(server.PeakKilobytes(), 200 << 10);
  RawClient honest(server.Port(), "127.0.0.2");
  EXPECT_EQ(honest.Handshake().Ask(CloudOps::PING), PONG);
}

// A server whose file has been cut to nothing, or damaged, does not start as an empty world: it names the file and
// says how to go on, and a backup that it took while serving puts back what was there.
TEST(HostileClientTest, AnEmptyOrDamagedStoreKeepsTheServerFromStartingUntilRestoredOrCreatedAnew) {
  const std::filesystem::path folder = Folders::Data() / "server";
  const std::filesystem::path file = folder / "server.db";
  const std::filesystem::path backups = folder / "backups";
  const auto countBackups = [&] {
    std::error_code missing;
    return std::ranges::count_if(std::filesystem::directory_iterator(backups, missing),
                                 [](const auto& entry) { return entry.path().extension() == ".db"; });
  };
  std::string token;
  std::string prefs;
  {
    ServerProcess server(folder, 0, {"--backup-hours", "0.0003"});
    RawClient player(server.Port());
    player.Handshake().SignIn();
    token = player.token;
    prefs = "users/prefs/" + player.Ask(CloudOps::USER)["result"]["user"]["id"].get<std::string>();
    ASSERT_EQ(player.Ask(CloudOps::DB_SET, {{"path", prefs + "/music"}, {"value", true}}), PONG);
    // One at the start, and one after the write.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (countBackups() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
    ASSERT_GE(countBackups(), 2);
  }
  const std::string start[] = {"--data-dir", folder.string(), "--port", "0"};

  std::filesystem::resize_file(file, 0);
  auto [status, said] = ServerProcess::RunToEnd({start[0], start[1], start[2], start[3]});
  EXPECT_EQ(status, 1);
  EXPECT_THAT(said, testing::HasSubstr(file.string() + " is empty"));
  EXPECT_THAT(said, testing::HasSubstr("restore"));

  std::vector<std::filesystem::path> taken;
  for (const auto& entry : std::filesystem::directory_iterator(backups)) {
    if (entry.path().extension() == ".db") taken.push_back(entry.path());
  }
  std::ranges::sort(taken);
  // As the refusal above says it.
  std::tie(status, said) = ServerProcess::RunToEnd({"restore", "--data-dir", folder.string(), taken.back().string()});
  EXPECT_EQ(status, 0) << said;
  {
    ServerProcess server(folder, 0, {"--backup-hours", "0"});
    RawClient player(server.Port());
    player.Handshake();
    player.token = token;
    EXPECT_EQ(player.Ask(CloudOps::DB_GET, {{"path", prefs}})["result"]["value"], Json({{"music", true}}));
  }

  // Without its file beside its backups, or with it damaged, it starts a new world only when told to.
  std::filesystem::remove(file);
  std::tie(status, said) = ServerProcess::RunToEnd({start[0], start[1], start[2], start[3]});
  EXPECT_EQ(status, 1);
  EXPECT_THAT(said, testing::HasSubstr("is missing, and there are backups"));
  ServerProcess anew(folder, 0, {"--create"});
  EXPECT_THAT(anew.Complained(), testing::HasSubstr("Starting a new world in " + file.string()));
}

TEST(HostileClientTest, AFailingStoreIsToldToTheGameAsAServerInTrouble) {
  LogCapture log;
  EXPECT_EQ(DescribeFailure(StoreTrouble("database disk image is malformed")),
            Json({{"code", "unavailable"}, {"message", "The server is in trouble."}}));
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("malformed")));
  log.errors.clear();
}

// 3,000 sign-ins with fresh credentials made 3,000 accounts in a second: a connection makes five, and one address
// twenty however many connections it opens, while a player elsewhere signs in.
TEST(HostileClientTest, FreshCredentialsMakeAccountsOnlyAtThePaceOfNewPlayers) {
  LogCapture log;
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {}};
  const auto signIn = [](RawClient& client, int secret) {
    const Json credential = {{"credential", {{"provider", "social"}, {"token", Format("fresh-{0}", secret)}}}};
    return client.Ask(CloudOps::SIGN_IN, credential)["result"].contains("token");
  };
  int made = 0;
  RawClient attacker(network.Port(), "127.0.0.7");
  attacker.Handshake();
  for (int secret = 0; secret < 3000; ++secret) made += signIn(attacker, secret) ? 1 : 0;
  EXPECT_EQ(made, 5);
  for (int c = 0; c < 10; ++c) {
    RawClient another(network.Port(), "127.0.0.7");
    another.Handshake();
    for (int secret = 0; secret < 5; ++secret) made += signIn(another, 10'000 * (c + 1) + secret) ? 1 : 0;
  }
  EXPECT_EQ(made, 20);
  RawClient honest(network.Port(), "127.0.0.8");
  EXPECT_TRUE(honest.Handshake().Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"].contains("token"));
}

// Every read of all users' records reads each of them: a connection that asks for it again and again is answered at
// the pace of a game's screens, and the others meanwhile as ever.
TEST(HostileClientTest, ReadsComeAtThePaceOfAGamesScreens) {
  LogCapture log;
  GameServer game{Folders::Data() / "server.db", LoadWith({})};
  NetworkServer network{game, {}};
  RawClient reader(network.Port(), "127.0.0.9");
  reader.Handshake().SignIn();
  int answered = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int read = 0; read < 1000; ++read) {
    answered += reader.Ask(CloudOps::DB_GET, {{"path", "users"}})["result"].is_object() ? 1 : 0;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(answered, 300);
  EXPECT_LE(answered, 300 + static_cast<int>(20 * (seconds + 1))) << "twenty a second after the first three hundred";
  RawClient honest(network.Port(), "127.0.0.10");
  honest.Handshake().SignIn();
  EXPECT_TRUE(honest.Ask(CloudOps::DB_GET, {{"path", "users"}})["result"].is_object());
}

// 25 files of 8 MiB grew the file by 219 MB: a file is at most 256 KiB, a player keeps 16 MiB in all, and uploads
// come at the pace of a game's saves.
TEST_F(WireTest, APlayersFilesKeepWithinTheirQuotaAndComeAtThePaceOfSaves) {
  const auto put = [&](const std::string& name, size_t bytes) {
    const Json request = {
        {"id", 1},
        {"op", CloudOps::STORAGE_PUT},
        {"token", ann.token},
        {"args", {{"path", "UserSaveFiles/" + ann.id + "/" + name}, {"data", ToBase64(std::string(bytes, 'x'))}}}};
    return ann.Send(request.dump());
  };
  EXPECT_EQ(put("huge", FileService::MAX_FILE_BYTES + 1)["error"]["code"], INVALID);
  size_t kept = 0;
  Json refusal;
  for (int i = 0; i < 100 && refusal.is_null(); ++i) {
    clock.Advance(TimeSpan::FromSeconds(2));
    const Json reply = put(Format("replay-{0}", i), FileService::MAX_FILE_BYTES);
    reply.contains("error") ? refusal = reply["error"] : Json(++kept);
  }
  EXPECT_EQ(kept, FileService::MAX_BYTES_PER_USER / FileService::MAX_FILE_BYTES);
  EXPECT_EQ(refusal, Json({{"code", "permission-denied"}, {"message", STORAGE_FULL_MESSAGE}}));
  // A file that replaces one of them counts once.
  clock.Advance(TimeSpan::FromSeconds(2));
  EXPECT_EQ(put("replay-0", 1000), Json({{"id", 1}, {"result", DONE}}));

  // Thirty uploads at once, then one every two seconds.
  clock.Advance(TimeSpan::FromMinutes(5));
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(put("save", 100).contains("result")) << i;
  EXPECT_EQ(put("save", 100)["error"]["message"], TOO_FAST_MESSAGE);
  clock.Advance(TimeSpan::FromSeconds(2));
  EXPECT_TRUE(put("save", 100).contains("result"));
}

// One account wrote 26,000 preferences in ten seconds on two servers of one database, each a commit that every
// server heard of and kept for an hour: a player writes them at the pace of the switches of a settings screen.
TEST_F(WireTest, PreferencesAreWrittenAtThePaceOfASettingsScreen) {
  const std::string music = "users/prefs/" + ann.id + "/music";
  const auto set = [](Peer& player, const std::string& path, bool value) {
    return player.Ask(CloudOps::DB_SET, {{"path", path}, {"value", value}});
  };
  int written = 0;
  for (int flip = 0; flip < 1000; ++flip) written += set(ann, music, flip % 2 == 0) == DONE ? 1 : 0;
  EXPECT_EQ(written, static_cast<int>(2 * DatabaseService::MAX_PREFERENCES));
  EXPECT_EQ(set(ann, music, true), DENIED);
  EXPECT_EQ(ann.Read(music), false) << "the last that was taken";
  // Another player meanwhile writes as ever, and she does four a second.
  EXPECT_EQ(set(bob, "users/prefs/" + bob.id + "/music", true), DONE);
  clock.Advance(TimeSpan::FromMilliseconds(250));
  EXPECT_EQ(set(ann, music, true), DONE);
  EXPECT_EQ(set(ann, music, false), DENIED);
  EXPECT_EQ(ann.Read(music), true);
}

// Six connections that downloaded one replay of 256 KiB again and again took 107 a second from two servers of one
// database, and another player's read waited 413 ms for them where it took 2: a player, or an address that has not
// signed in, downloads at the pace of a game's screens.
TEST_F(WireTest, DownloadsComeAtThePaceOfAGamesScreens) {
  const std::string path = "UserSaveFiles/" + ann.id + "/OnlineBattles/duel";
  ASSERT_EQ(ann.Ask(CloudOps::STORAGE_PUT, {{"path", path}, {"data", ToBase64(std::string(256 << 10, 'x'))}}), DONE);
  const Json url = ann.Ask(CloudOps::STORAGE_GET_DOWNLOAD_URL, {{"path", path}});
  const auto downloads = [&](Peer& player, int tries) {
    int taken = 0;
    for (int i = 0; i < tries; ++i) taken += player.Ask(CloudOps::WEB_GET, url).is_object() ? 1 : 0;
    return taken;
  };
  EXPECT_EQ(downloads(bob, 1000), 60);
  EXPECT_EQ(bob.Ask(CloudOps::WEB_GET, url), DENIED);
  // Another player meanwhile downloads as ever, and he four a second.
  EXPECT_EQ(downloads(ann, 1), 1);
  clock.Advance(TimeSpan::FromMilliseconds(250));
  EXPECT_EQ(downloads(bob, 2), 1);

  // One who has not signed in is paced by their address, whatever they ask for.
  Peer stranger(server);
  stranger.token = "";
  const Json page = {{"url", "https://host/o/news%2Ftoday.txt?alt=media"}};
  for (int i = 0; i < 60; ++i) ASSERT_EQ(stranger.Ask(CloudOps::WEB_GET, page), NOT_FOUND) << i;
  EXPECT_EQ(stranger.Ask(CloudOps::WEB_GET, page), DENIED);
}

class FloodTest : public WireTest {
 protected:
  static constexpr int64_t DAY = 24 * 60 * 60 * 1000;
  FloodTest()
      : WireTest(LoadWith({{"events.json", R"([{"id": "solo", "type": "LiveEvent", "endTime": 86400000,
                                                "repeatDays": 7}])"}})) {
    clock.Set(LocalTimeFromTimestamp(14 * DAY));
    for (Peer* player : {&ann, &bob}) player->SaveRecord("Player");
  }
  static Json Say(Peer& player, const std::string& text) {
    return player.Call(ServerContract::Functions::CHATS_ADD_MESSAGE,
                       {{"channel", "global"}, {"group", "global-1"}, {"text", text}});
  }
  Json Points(Peer& player, int points) {
    return player.Ask(CloudOps::DB_PUSH,
                      {{"path", "events/activities/solo-2/" + player.id}, {"value", {{"scoreToAdd", points}}}});
  }
};

// 1,000 lines of chat in 3.4 s pushed every honest line out of the channel, and 2,200 pushes of a million event
// points topped the board at the most a score holds: each is taken at the pace of honest play, and the rest refused.
TEST_F(FloodTest, RepeatedCallsAreTakenAtThePaceOfHonestPlayAndTheRestRefused) {
  ASSERT_TRUE(Say(bob, "Well met").contains("path"));
  int said = 0;
  for (int line = 0; line < 1000; ++line) said += Say(ann, Format("Spam {0}", line)).contains("path") ? 1 : 0;
  EXPECT_EQ(said, 20);
  EXPECT_EQ(Say(ann, "One more"), ErrorCodes::General::PermissionDenied);
  // Others talk on, and so does she at a line every two seconds.
  EXPECT_TRUE(Say(bob, "Hush").contains("path"));
  clock.Advance(TimeSpan::FromSeconds(2));
  EXPECT_TRUE(Say(ann, "Sorry").contains("path"));
  const Json channel = ann.Read("chats/global/global-1");
  ASSERT_TRUE(channel.is_object());
  EXPECT_EQ(channel.size(), 23u);

  int counted = 0;
  for (int push = 0; push < 2200; ++push) counted += Points(ann, 1'000'000).is_object() ? 1 : 0;
  EXPECT_EQ(counted, 20);
  EXPECT_EQ(ann.Read("leagues/cycles/events/solo-2/groups/event-solo-2/" + ann.id)["score"], 20'000'000);
  // Activities of events that are not listed, a new name for each twenty, share one pace: 2,000 of them were stored
  // in 1.3 s.
  int unlisted = 0;
  for (int push = 0; push < 1000; ++push) {
    unlisted += bob.Ask(CloudOps::DB_PUSH, {{"path", Format("events/activities/made-up-{0}/{1}", push / 20, bob.id)},
                                            {"value", {{"scoreToAdd", 1}}}})
                        .is_object()
                    ? 1
                    : 0;
  }
  EXPECT_EQ(unlisted, 20);
  EXPECT_TRUE(Points(bob, 1).is_object()) << "a listed event keeps its own";

  // A function without a pace of its own has the registry's.
  int answered = 0;
  for (int call = 0; call < 200; ++call) {
    answered += ann.Call(ServerContract::Functions::USERS_GET_SERVER_TIME).is_object() ? 1 : 0;
  }
  EXPECT_EQ(answered, FunctionRegistry::DEFAULT_BURST);
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(ann.Call(ServerContract::Functions::USERS_GET_SERVER_TIME).is_object());
}

// Sixty-four listeners of Ann's, each with a query that began at a text of 500 KB, held 32 MB of the server's memory
// for her one account and compared each with every record at every change: a query is no longer than a function's
// text, and a game's own, a name's start among them, is taken.
TEST_F(WireTest, AQueryLongerThanAFunctionsTextIsRefused) {
  const auto query = [](size_t bytes) { return Json{{"orderBy", "name"}, {"startAt", std::string(bytes, 'x')}}; };
  for (const char* op : {CloudOps::DB_GET, CloudOps::DB_LISTEN}) {
    EXPECT_EQ(ann.Ask(op, {{"listener", 1}, {"path", "users"}, {"query", query(2'000)}}), INVALID) << op;
    EXPECT_EQ(ann.Ask(op, {{"listener", 2}, {"path", "users"}, {"query", query(500'000)}}), INVALID) << op;
    EXPECT_TRUE(ann.Ask(op, {{"listener", 3}, {"path", "users"}, {"query", query(128)}}).is_object()) << op;
  }
}

// Ann opens connection after connection under her one account and fills each with listeners of the records of every
// user, each with a filter of its own, as a stranger would to make every change cost the server thousands of reads.
TEST_F(WireTest, ListenersAndConnectionsAreBoundedPerAccountAndTheOthersStillHearEveryChange) {
  bob.Ask(CloudOps::DB_LISTEN, {{"listener", 1}, {"path", "users/" + ann.id}});
  std::vector<std::unique_ptr<Peer>> connections;
  size_t listening = 0;
  size_t refused = 0;
  for (size_t c = 0; c < GameServer::MAX_CONNECTIONS_PER_ACCOUNT + 1; ++c) {
    connections.push_back(std::make_unique<Peer>(server));
    Peer& connection = *connections.back();
    connection.token = ann.token;
    for (int number = 1; number <= 200; ++number) {
      const Json reply = connection.Ask(
          CloudOps::DB_LISTEN,
          {{"listener", number}, {"path", "users"}, {"query", {{"orderBy", "power"}, {"limitToFirst", number}}}});
      reply.is_object() ? ++listening : ++refused;
    }
  }
  EXPECT_EQ(listening, DatabaseService::MAX_LISTENERS_APART_PER_ACCOUNT);
  // The one connection too many is refused whatever it asks.
  EXPECT_EQ(connections.back()->Ask(CloudOps::USER), DENIED);

  // Listeners that are not worked out apart count against the account's bound of all its listeners.
  Peer& first = *connections.front();
  size_t shared = 0;
  for (int number = 1000; number < 1000 + int{DatabaseService::MAX_LISTENERS_PER_ACCOUNT}; ++number) {
    const std::string place = Format("users/{0}/k{1}", bob.id, number);
    if (first.Ask(CloudOps::DB_LISTEN, {{"listener", number}, {"path", place}}).is_object()) ++shared;
  }
  EXPECT_EQ(listening + shared, DatabaseService::MAX_LISTENERS_PER_ACCOUNT);

  // Once her connections close, a connection of hers is taken again, and Bob still hears her change.
  connections.clear();
  Peer again(server);
  again.token = ann.token;
  EXPECT_TRUE(again.Ask(CloudOps::USER).is_object());
  bob.events.clear();
  ann.SaveRecord("Ann");
  ASSERT_EQ(bob.events.size(), 1u);
  EXPECT_EQ(bob.events[0]["value"]["name"], "Ann");
}

// 310 listeners of one account on the power board, all without a query, were each sent the whole board at every change:
// 400 players signing in sent 210 MB to that account in three seconds, and another player's requests waited 124 ms at
// the 99th percentile. An account holds only a few listeners of one place and query, over all its connections, and
// as many of others.
TEST_F(WireTest, AnAccountHoldsOnlyAFewListenersOfOnePlaceAndQuery) {
  const auto listen = [](Peer& peer, int number, const Json& query = nullptr) {
    return peer.Ask(CloudOps::DB_LISTEN,
                    {{"listener", number}, {"path", "leaderboards/global/power"}, {"query", query}});
  };
  auto second = std::make_unique<Peer>(server);
  second->token = ann.token;
  constexpr int ALIKE = DatabaseService::MAX_LISTENERS_ALIKE_PER_ACCOUNT;
  for (int number = 1; number <= ALIKE; ++number) {
    ASSERT_TRUE(listen(number % 2 == 0 ? ann : *second, number).is_object()) << number;
  }
  EXPECT_EQ(listen(ann, 100), INVALID);
  EXPECT_EQ(listen(*second, 100), INVALID);
  // Another query of the place, and another player, are listeners of their own.
  EXPECT_TRUE(listen(ann, 101, {{"orderBy", "score"}, {"limitToLast", 10}}).is_object());
  EXPECT_TRUE(listen(bob, 1).is_object());
  // One taken back, or a connection closed, leaves room again.
  EXPECT_EQ(ann.Ask(CloudOps::DB_UNLISTEN, {{"listener", 2}}), DONE);
  EXPECT_TRUE(listen(ann, 102).is_object());
  EXPECT_EQ(listen(ann, 103), INVALID);
  {
    Peer third(server);
    third.token = ann.token;
    EXPECT_EQ(listen(third, 1), INVALID);
  }
  second.reset();
  EXPECT_TRUE(listen(ann, 104).is_object());
}

}  // namespace
}  // namespace velmora::server
