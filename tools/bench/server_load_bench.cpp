#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/text/format.h"
#include "core/text/guid.h"
#include "core/text/string_functions.h"
#include "platform/cloud/transport/protocol.h"
#include "server/server_process.h"
#include "server/test_store.h"
#include "server/web_socket_writes.h"

namespace velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr size_t SAVE_BYTES = 100'000;
constexpr int WRITES_EACH = 5;
// How far apart the games begin each step, and how long each waits between its requests, on average.
constexpr int START_SPREAD_MS = 1000;
constexpr int THINK_MS = 200;
// No phase may take longer; the benchmark stops there and says so.
constexpr auto PHASE_PATIENCE = std::chrono::seconds(60);
constexpr double BUDGET_P99_MS = 50;
constexpr int64_t BUDGET_PEAK_MB = 400;

// The games of a run, and of them those that listen to the others' records.
struct Crowd {
  int games = 200;
  int listening = 50;
  // The records that each of those listens to: of the first games, and no more than one account may read at once.
  int heard = 200;
  // Over which they sign in: a server makes 500 new players at once, then ten a second.
  int signInSpreadMs = START_SPREAD_MS;
  int Heard() const { return std::min(games, heard); }
};

// Counts down the clients that are still busy with a phase.
class Phase {
 public:
  void Begin(int clients) {
    const std::scoped_lock lock(mutex);
    busy = clients;
  }
  void Done() {
    const std::scoped_lock lock(mutex);
    if (--busy == 0) over.notify_all();
  }
  bool Wait() {
    std::unique_lock lock(mutex);
    return over.wait_for(lock, PHASE_PATIENCE, [this] { return busy <= 0; });
  }

 private:
  std::mutex mutex;
  std::condition_variable over;
  int busy = 0;
};

// One game as the server sees it: requests one after the other, each sent when the last is answered, and listener
// events in between.
std::minstd_rand SeedOf(uint32_t seed) {
  std::seed_seq sequence{seed};
  return std::minstd_rand(sequence);
}

class LoadClient : public std::enable_shared_from_this<LoadClient> {
 public:
  LoadClient(asio::io_context& context, Phase& phase, uint32_t seed)
      : ws(asio::make_strand(context)),
        writes(ws, [this](beast::error_code error) { Fail(error); }),
        pause(ws.get_executor()),
        phase(phase),
        seed(seed),
        // Through a seed sequence: the first numbers of this generator seeded 1, 2, 3 directly lie within a hundredth
        // of its range, so that every game began its step in the first hundredth of the spread.
        random(SeedOf(seed)) {}

  void Connect(uint16_t port) {
    // From an address of its own on the loopback, as a game on a device of its own would come, so that the server's
    // bounds for one address meet each game apart.
    tcp::socket& socket = beast::get_lowest_layer(ws).socket();
    socket.open(tcp::v4());
    socket.bind(tcp::endpoint(asio::ip::address_v4(0x7f010000 | (seed & 0xffff)), 0));
    beast::get_lowest_layer(ws).async_connect(
        tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), [self = shared_from_this()](beast::error_code error) {
          if (error) return self->Fail(error);
          // As the game's own transport does: a request is sent at once, not held back for the answer to the last.
          beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true));
          self->ws.read_message_max(MAX_CLOUD_MESSAGE_BYTES);
          self->ws.async_handshake("127.0.0.1", "/", [self](auto error) {
            if (error) return self->Fail(error);
            self->Read();
            self->phase.Done();
          });
        });
  }

  // Sends each in turn, with the token and an id of its own.
  // `thinkMs` apart on average, or each as soon as the last is answered.
  void Run(std::vector<Json> requests, int thinkMs, int spreadMs) {
    asio::post(ws.get_executor(),
               [self = shared_from_this(), requests = std::move(requests), thinkMs, spreadMs]() mutable {
                 self->think = thinkMs;
                 self->script = std::move(requests);
                 self->next = 0;
                 ++self->phaseIndex;
                 // The games do not start at the same moment.
                 self->SendLater(std::uniform_int_distribution<int>(0, spreadMs)(self->random));
               });
  }

  // What a game that has not finished its phase still waits for; asked once the network has stopped.
  std::string Waiting() const {
    if (awaiting == 0 && next == script.size()) return {};
    return Format(
        "game {0}, phase {6}: request {1} of {2} unanswered for {3} ms, id {4}{5}{7}", userId, next, script.size(),
        static_cast<int64_t>(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count()), awaiting,
        failed ? ", its connection failed" : "", phaseIndex, writes.Unsent() > 0 ? ", still to be written" : "");
  }

  std::string token;
  std::string userId;
  // By phase.
  std::array<std::vector<double>, 4> latenciesMs;
  int phaseIndex = -1;
  std::atomic<int64_t> events = 0;
  int64_t lost = 0;
  int64_t repeated = 0;
  int64_t refused = 0;
  std::string firstRefusal;

 private:
  void SendLater(int milliseconds) {
    pause.expires_after(std::chrono::milliseconds(milliseconds));
    pause.async_wait([self = shared_from_this()](beast::error_code error) {
      if (!error) self->SendNext();
    });
  }

  void SendNext() {
    if (next == script.size()) return phase.Done();
    Json request = std::move(script[next++]);
    request["id"] = ++lastId;
    if (!token.empty()) request["token"] = token;
    sentAt = Clock::now();
    awaiting = lastId;
    // The reply to the last request may have come before the write of that request was handed back.
    writes.Send(request.dump());
  }

  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) return self->Fail(error);
      self->OnMessage(Json::parse(beast::buffers_to_string(self->buffer.data())));
      self->buffer.consume(self->buffer.size());
      self->Read();
    });
  }

  void OnMessage(const Json& message) {
    if (message.contains("listener")) {
      ++events;
      return;
    }
    if (message.value("id", int64_t{0}) != awaiting) {
      ++repeated;
      return;
    }
    awaiting = 0;
    latenciesMs.at(phaseIndex).push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
    if (message.contains("error")) {
      if (refused++ == 0) firstRefusal = Format("phase {0}: {1}", phaseIndex, message["error"].dump());
    } else if (const Json& result = message["result"]; result.contains("token")) {
      token = result["token"];
      userId = result["user"]["id"];
    }
    // A player takes a moment between one thing and the next.
    SendLater(std::uniform_int_distribution<int>(think / 2, think * 3 / 2)(random));
  }

  void Fail(beast::error_code) {
    if (failed) return;
    failed = true;
    if (awaiting != 0) ++lost;
    lost += static_cast<int64_t>(script.size() - std::min(next, script.size()));
    next = script.size();
    phase.Done();
  }

  websocket::stream<beast::tcp_stream> ws;
  WebSocketWrites writes;
  asio::steady_timer pause;
  Phase& phase;
  const uint32_t seed;
  std::minstd_rand random;
  beast::flat_buffer buffer;
  std::vector<Json> script;
  size_t next = 0;
  Clock::time_point sentAt;
  int64_t lastId = 0;
  int64_t awaiting = 0;
  int think = 0;
  bool failed = false;
};

int64_t ResidentKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
  }
  return 0;
}

// User and system time, from the process's start.
double ProcessorSeconds(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name, in parentheses, may hold spaces; the times are the 12th and 13th fields after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 11; ++i) fields >> field;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Json Call(const std::string& name, Json data) {
  data.update({{"appVersion", "1.0"}, {"buildNumber", 1}, {"platform", "desktop"}});
  return {{"op", CloudOps::CALL_FUNCTION}, {"args", {{"name", "main-" + name}, {"data", data}}}};
}

constexpr const char* PHASES[] = {"sign_in", "upload", "listen", "write"};

// Some of the two hundred games, on network threads of their own: the game of each index `first`, `first + step`, and
// so on. Each phase is a step that all of them take, and that ends when all of them have.
class Games {
 public:
  // Game `i` plays on the server of `ports[i % ports.size()]`.
  Games(const std::vector<uint16_t>& ports, Crowd crowd, int first, int step, int threadCount) : crowd(crowd) {
    for (int i = first; i < crowd.games; i += step) {
      indices.push_back(i);
      clients.push_back(std::make_shared<LoadClient>(context, phase, static_cast<uint32_t>(i + 1)));
    }
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { context.run(); });
    phase.Begin(static_cast<int>(clients.size()));
    for (size_t slot = 0; slot < clients.size(); ++slot) {
      clients[slot]->Connect(ports[static_cast<size_t>(indices[slot]) % ports.size()]);
    }
    connected = phase.Wait();
  }

  ~Games() {
    work.reset();
    context.stop();
    for (auto& thread : threads) thread.join();
  }

  // Takes a step and says how it went: {"inTime": whether all finished in time, ...}.
  Json Step(const Json& step) {
    const std::string name = step["step"];
    if (name == "connect") return {{"inTime", connected}};
    if (name == "signIn") {
      const bool inTime = Run([](int) { return std::vector<Json>{{{"op", CloudOps::SIGN_IN_ANONYMOUSLY}}}; }, THINK_MS,
                              crowd.signInSpreadMs);
      Json users = Json::array();
      for (const auto& client : clients) users.push_back(client->userId);
      return {{"inTime", inTime}, {"users", users}};
    }
    if (name == "upload") {
      std::mt19937 random(7);
      std::string save(SAVE_BYTES, '\0');
      for (char& byte : save) byte = static_cast<char>(random());
      const std::string data = ToBase64(save);
      return {{"inTime", Run([&](int slot) {
                 return std::vector<Json>{
                     {{"op", CloudOps::STORAGE_PUT},
                      {"args", {{"path", "UserSaveFiles/" + clients[slot]->userId + "/data.sd"}, {"data", data}}}}};
               })}};
    }
    if (name == "listen") {
      const std::vector<std::string> users = step["users"];
      const bool inTime = Run(
          [&](int slot) {
            std::vector<Json> listens;
            if (indices[slot] >= crowd.listening) return listens;
            for (int i = 0; i < crowd.Heard(); ++i) {
              listens.push_back(
                  {{"op", CloudOps::DB_LISTEN}, {"args", {{"listener", i + 1}, {"path", "users/" + users[i]}}}});
            }
            return listens;
          },
          /*thinkMs=*/0);
      for (const auto& client : clients) client->events = 0;
      return {{"inTime", inTime}};
    }
    if (name == "write") {
      return {{"inTime", Run([&](int slot) {
                 std::vector<Json> writes;
                 for (int i = 0; i < WRITES_EACH; ++i) {
                   writes.push_back(Call("users-updateUserData", {{"name", Format("Player {0}-{1}", indices[slot], i)},
                                                                  {"power", 100 + i},
                                                                  {"totalArmyPower", 100 + i},
                                                                  {"pushToken", ""},
                                                                  {"facebookId", ""},
                                                                  {"appsflyerId", ""},
                                                                  {"characters", "[]"}}));
                 }
                 return writes;
               })}};
    }
    // The last events may still be on their way; then what each game counted.
    int64_t expected = 0;
    for (const int index : indices) expected += index < crowd.listening ? int64_t{crowd.Heard()} * WRITES_EACH : 0;
    for (const auto deadline = Clock::now() + std::chrono::seconds(10);
         Events() < expected && Clock::now() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    work.reset();
    context.stop();
    for (auto& thread : threads) thread.join();
    threads.clear();
    Json counted = Json::array();
    for (const auto& client : clients) {
      counted.push_back({{"latenciesMs", client->latenciesMs},
                         {"events", client->events.load()},
                         {"lost", client->lost},
                         {"repeated", client->repeated},
                         {"refused", client->refused},
                         {"firstRefusal", client->firstRefusal},
                         {"waiting", client->Waiting()}});
    }
    return {{"inTime", true}, {"events", Events()}, {"games", counted}};
  }

 private:
  bool Run(const std::function<std::vector<Json>(int slot)>& script, int thinkMs = THINK_MS,
           int spreadMs = START_SPREAD_MS) {
    phase.Begin(static_cast<int>(clients.size()));
    for (size_t slot = 0; slot < clients.size(); ++slot) {
      clients[slot]->Run(script(static_cast<int>(slot)), thinkMs, spreadMs);
    }
    return phase.Wait();
  }

  int64_t Events() const {
    int64_t sum = 0;
    for (const auto& client : clients) sum += client->events;
    return sum;
  }

  const Crowd crowd;
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  std::vector<std::thread> threads;
  Phase phase;
  std::vector<int> indices;
  std::vector<std::shared_ptr<LoadClient>> clients;
  bool connected = false;
};

// Games in a process of their own and a session of its own, as games on devices of their own are: a machine shares
// its processors between sessions first, so that a busy one starves the server for its part and these for theirs,
// and not all two hundred games within the benchmark's one part. It takes the steps that it reads, one a line, and
// answers each on a line; it ends with the benchmark.
class GamesApart {
 public:
  GamesApart(const std::vector<uint16_t>& ports, Crowd crowd, int first, int step) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
    child = fork();
    if (child == 0) {
      setsid();
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      try {
        Serve(ends[1], ports, crowd, first, step);
      } catch (const std::exception&) {
        // The benchmark hears no answer and says so.
      }
      _exit(0);
    }
    close(ends[1]);
    line = ends[0];
  }

  ~GamesApart() {
    close(line);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  void Ask(const Json& step) { WriteLine(line, step.dump()); }
  Json Answer() {
    const std::string text = ReadLine(line, buffer);
    return text.empty() ? Json{{"inTime", false}} : Json::parse(text);
  }

 private:
  static void Serve(int line, const std::vector<uint16_t>& ports, Crowd crowd, int first, int step) {
    Games games(ports, crowd, first, step, 1);
    std::string buffer;
    for (std::string text; !(text = ReadLine(line, buffer)).empty();)
      WriteLine(line, games.Step(Json::parse(text)).dump());
  }

  static void WriteLine(int line, std::string text) {
    text += '\n';
    for (size_t at = 0; at < text.size();) {
      const ssize_t written = write(line, text.data() + at, text.size() - at);
      if (written <= 0) return;
      at += static_cast<size_t>(written);
    }
  }

  // Empty once the other end has gone.
  static std::string ReadLine(int line, std::string& buffer) {
    for (size_t end; (end = buffer.find('\n')) == std::string::npos;) {
      char chunk[65536];
      const ssize_t length = read(line, chunk, sizeof(chunk));
      if (length <= 0) return {};
      buffer.append(chunk, static_cast<size_t>(length));
    }
    const size_t end = buffer.find('\n');
    std::string text = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return text;
  }

  pid_t child = -1;
  int line = -1;
  std::string buffer;
};

int64_t PeakKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
  }
  return 0;
}

// One connection of the attacker, which waits for nothing but what it asks for.
class RawConnection {
 public:
  bool Open(uint16_t port) {
    try {
      ws.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
      ws.read_message_max(MAX_CLOUD_MESSAGE_BYTES);
      ws.handshake("127.0.0.1", "/");
      ws.text(true);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  bool Send(const std::string& text) {
    beast::error_code error;
    ws.write(asio::buffer(text), error);
    return !error;
  }
  // The next reply, after the events before it; empty once the connection is closed.
  Json Ask(Json request) {
    request["id"] = ++lastId;
    if (!token.empty()) request["token"] = token;
    if (!Send(request.dump())) return nullptr;
    for (;;) {
      beast::flat_buffer buffer;
      beast::error_code error;
      ws.read(buffer, error);
      if (error) return nullptr;
      Json message = Json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
      if (message.value("id", int64_t{0}) == lastId) return message;
    }
  }
  // Reads and forgets whatever comes, until the connection closes.
  void Drain() {
    for (beast::error_code error; !error;) {
      beast::flat_buffer buffer;
      ws.read(buffer, error);
    }
  }

  asio::io_context context;
  websocket::stream<tcp::socket> ws{context};
  std::string token;
  int64_t lastId = 0;
};

// One account's attacks, all at once and from one address, until it is killed: connections of that account filled
// with listeners of every user's record, each with a filter of its own; requests of empty objects sent faster than
// they are served, and messages larger than any request; a thousand connections that never finish their handshake;
// and floods of fresh credentials, chat lines and event points.
// Writes a byte to `ready` once its listeners are all asked for, and its other attacks under way.
[[noreturn]] void Attack(uint16_t port, int ready) {
  constexpr int LISTENER_CONNECTIONS = 4;
  constexpr int LISTENS_EACH = 2048;
  constexpr int MEMORY_CONNECTIONS = 2;
  constexpr int HANDSHAKES = 1100;
  std::string token;
  {
    RawConnection first;
    while (!first.Open(port)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Json session = first.Ask({{"op", CloudOps::SIGN_IN_ANONYMOUSLY}});
    token = session["result"].value("token", "");
  }
  std::vector<std::thread> attacks;
  std::atomic<int> listening = 0;
  for (int c = 0; c < LISTENER_CONNECTIONS; ++c) {
    attacks.emplace_back([&, c] {
      RawConnection connection;
      bool isOpen = connection.Open(port);
      connection.token = token;
      for (int n = 1; isOpen && n <= LISTENS_EACH; ++n) {
        const Json query = {{"orderBy", "power"}, {"limitToFirst", n * LISTENER_CONNECTIONS + c}};
        isOpen =
            !connection
                 .Ask({{"op", CloudOps::DB_LISTEN}, {"args", {{"listener", n}, {"path", "users"}, {"query", query}}}})
                 .is_null();
      }
      if (++listening == LISTENER_CONNECTIONS) {
        const char byte = 1;
        if (write(ready, &byte, 1) != 1) return;
      }
      // It hears of every change that its listeners were granted.
      if (isOpen) connection.Drain();
    });
  }
  for (int c = 0; c < MEMORY_CONNECTIONS; ++c) {
    attacks.emplace_back([port] {
      std::string objects = R"({"id":1,"op":"ping","args":{"a":[{})";
      while (objects.size() + 8 < MAX_CLOUD_REQUEST_BYTES) objects += ",{}";
      objects += "]}}";
      const std::string tooLarge(MAX_CLOUD_REQUEST_BYTES * 30, ' ');
      for (;;) {
        RawConnection connection;
        if (!connection.Open(port)) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          continue;
        }
        std::thread reader([&] { connection.Drain(); });
        for (int sent = 0; connection.Send(sent % 50 == 49 ? tooLarge : objects); ++sent) {
        }
        reader.join();
      }
    });
  }
  attacks.emplace_back([port] {
    for (;;) {
      std::vector<std::unique_ptr<tcp::socket>> silent;
      asio::io_context context;
      for (int i = 0; i < HANDSHAKES; ++i) {
        auto socket = std::make_unique<tcp::socket>(context);
        beast::error_code error;
        socket->connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), error);
        if (!error) silent.push_back(std::move(socket));
      }
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  });
  attacks.emplace_back([port, &token] {
    for (int64_t n = 0;;) {
      RawConnection connection;
      if (!connection.Open(port)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      connection.token = token;
      for (;; ++n) {
        const Json credential = {{"provider", "social"}, {"token", Format("fresh-{0}", n)}};
        const Json line = {{"name", "main-chats-addChatMessage"},
                           {"data", {{"channel", "global"}, {"group", "global-1"}, {"text", Format("Spam {0}", n)}}}};
        if (connection.Ask({{"op", CloudOps::SIGN_IN}, {"args", {{"credential", credential}}}}).is_null() ||
            connection.Ask({{"op", CloudOps::CALL_FUNCTION}, {"args", line}}).is_null()) {
          break;
        }
      }
    }
  });
  for (auto& attack : attacks) attack.join();
  _exit(0);
}

// The attacker in a process and a session of its own, killed with the benchmark.
class Attacker {
 public:
  explicit Attacker(uint16_t port) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    child = fork();
    if (child == 0) {
      setsid();
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      Attack(port, ends[1]);
    }
    close(ends[1]);
    ready = ends[0];
  }
  // Until its listeners are in place, for a minute at most.
  void WaitUntilReady() const {
    pollfd asked{ready, POLLIN, 0};
    if (poll(&asked, 1, 60'000) <= 0) std::cerr << "The attacker was not ready within a minute.\n";
  }
  ~Attacker() {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready);
  }

 private:
  pid_t child = -1;
  int ready = -1;
};

// How a run is played: its games, in so many processes of their own or with 0 on two threads of the benchmark's own,
// on so many servers of one PostgreSQL database or on the SQLite file of one.
struct Play {
  Crowd crowd;
  int apart = 8;
  bool isUnderAttack = false;
  bool onPostgres = false;
  int servers = 1;
};

// Games on real servers over loopback: each signs in, uploads a 100 kB save and then writes its record five times,
// while fifty of them listen to the records of the first two hundred. Budget: the 99th percentile of a request's
// latency under 50 ms, with no request lost, refused or answered twice.
void PlayGames(benchmark::State& state, const Play& play) {
  const Crowd crowd = play.crowd;
  for (auto _ : state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("velmora-load-" + NewGuid());
    std::optional<server::TestSchema> schema;
    std::vector<std::unique_ptr<ServerProcess>> servers;
    if (play.onPostgres) {
      if (!server::TestCluster()) {
        state.SkipWithError("No PostgreSQL cluster was given: run it under tools/server/with-postgres");
        return;
      }
      schema.emplace();
      // Together, as a machine's servers start.
      servers = ServerProcess::Together(std::vector<std::vector<std::string>>(
          static_cast<size_t>(play.servers), {"--database", schema->Uri(), "--port", "0"}));
    } else {
      servers.push_back(std::make_unique<ServerProcess>(folder, 0));
    }
    ServerProcess& server = *servers.front();
    std::vector<uint16_t> ports;
    for (const auto& each : servers) ports.push_back(each->Port());
    // Of all the servers together.
    const auto sum = [&](auto of) {
      decltype(of(server.Pid())) total = 0;
      for (const auto& each : servers) total += of(each->Pid());
      return total;
    };
    const int64_t idleKilobytes = sum(ResidentKilobytes);
    std::unique_ptr<Attacker> attacker;
    if (play.isUnderAttack) {
      attacker = std::make_unique<Attacker>(server.Port());
      // Its listeners are in place and its floods under way before the games come.
      attacker->WaitUntilReady();
    }

    // The games of group g are those of index g, g + groups, g + 2 * groups and so on.
    const int apart = play.apart;
    const int groups = std::max(apart, 1);
    std::unique_ptr<Games> here;
    std::vector<std::unique_ptr<GamesApart>> away;
    if (apart == 0) here = std::make_unique<Games>(ports, crowd, 0, 1, 2);
    for (int group = 0; group < apart; ++group)
      away.push_back(std::make_unique<GamesApart>(ports, crowd, group, apart));
    // Each group takes the step, all at once; their answers in the order of the groups.
    const auto step = [&](const Json& step) {
      std::vector<Json> answers;
      if (here) answers.push_back(here->Step(step));
      for (const auto& games : away) games->Ask(step);
      for (const auto& games : away) answers.push_back(games->Answer());
      return answers;
    };
    bool inTime = true;
    const auto stepInTime = [&](const Json& next) {
      if (!inTime) return std::vector<Json>();
      std::vector<Json> answers = step(next);
      for (const Json& answer : answers) inTime = inTime && answer.value("inTime", false);
      return answers;
    };

    stepInTime({{"step", "connect"}});
    const int64_t connectedKilobytes = sum(ResidentKilobytes);
    const auto started = Clock::now();
    const double processorAtStart = sum(ProcessorSeconds);
    std::vector<std::string> users(static_cast<size_t>(crowd.games));
    const std::vector<Json> signedIn = stepInTime({{"step", "signIn"}});
    for (size_t group = 0; group < signedIn.size(); ++group) {
      const Json& theirs = signedIn[group]["users"];
      for (size_t k = 0; k < theirs.size(); ++k) users[group + k * groups] = theirs[k];
    }
    stepInTime({{"step", "upload"}});
    stepInTime({{"step", "listen"}, {"users", users}});
    stepInTime({{"step", "write"}});
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const std::vector<Json> finished = step({{"step", "finish"}});
    const int64_t finalKilobytes = sum(ResidentKilobytes);
    const int64_t peakKilobytes = sum(PeakKilobytes);
    const double processorSeconds = sum(ProcessorSeconds) - processorAtStart;
    attacker.reset();
    // On stopping, each server says where its requests' time went.
    std::string serverAccount;
    for (const auto& each : servers) {
      each->Stop(SIGTERM);
      const std::string printed = each->Printed();
      const size_t account = printed.find("Served ");
      serverAccount += account == std::string::npos
                           ? "nothing. "
                           : printed.substr(account, printed.find('\n', account) - account) + ' ';
      // The server logs only its failures.
      if (const std::string complaints = each->Complained(); !complaints.empty()) {
        std::cerr << "The server logged:\n" << complaints;
      }
    }

    std::vector<double> latencies;
    std::array<std::vector<double>, 4> phases;
    int64_t lost = 0, repeated = 0, refused = 0, events = 0;
    // The first refusals, which say why.
    std::vector<std::string> refusals;
    bool counted = finished.size() == static_cast<size_t>(groups);
    for (const Json& group : finished) {
      if (!group.contains("games")) {
        counted = false;
        continue;
      }
      events += group["events"].get<int64_t>();
      for (const Json& game : group["games"]) {
        for (size_t i = 0; i < phases.size(); ++i) {
          const std::vector<double> theirs = game["latenciesMs"][i];
          latencies.insert(latencies.end(), theirs.begin(), theirs.end());
          phases[i].insert(phases[i].end(), theirs.begin(), theirs.end());
        }
        lost += game["lost"].get<int64_t>();
        repeated += game["repeated"].get<int64_t>();
        refused += game["refused"].get<int64_t>();
        if (const std::string why = game["firstRefusal"]; !why.empty() && refusals.size() < 3) refusals.push_back(why);
        if (const std::string waiting = game["waiting"]; !inTime && !waiting.empty()) std::cerr << waiting << '\n';
      }
    }
    away.clear();
    here.reset();
    std::ranges::sort(latencies);
    const auto percentile = [&](double p) {
      return latencies.empty() ? 0
                               : latencies[std::min(latencies.size() - 1, static_cast<size_t>(p * latencies.size()))];
    };
    for (size_t i = 0; i < phases.size(); ++i) {
      std::ranges::sort(phases[i]);
      if (!phases[i].empty()) {
        state.counters[std::string(PHASES[i]) + "_p99_ms"] =
            phases[i][std::min(phases[i].size() - 1, phases[i].size() * 99 / 100)];
      }
    }
    state.counters["requests"] = static_cast<double>(latencies.size());
    state.counters["requests_per_second"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    if (percentile(0.99) > BUDGET_P99_MS) {
      std::cerr << Format("The 99th percentile, {0:f1} ms, is past its budget of {1} ms. The server said: {2}\n",
                          percentile(0.99), BUDGET_P99_MS, serverAccount);
    }
    state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
    state.counters["events"] = static_cast<double>(events);
    state.counters["events_missing"] =
        static_cast<double>(int64_t{crowd.listening} * crowd.Heard() * WRITES_EACH - events);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["answered_twice"] = static_cast<double>(repeated);
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["kB_a_connection"] = static_cast<double>(connectedKilobytes - idleKilobytes) / crowd.games;
    state.counters["server_cpu_ms_a_request"] =
        latencies.empty() ? 0 : processorSeconds * 1000 / static_cast<double>(latencies.size());
    state.counters["server_MB_at_end"] = static_cast<double>(finalKilobytes) / 1024;
    state.counters["server_peak_MB"] = static_cast<double>(peakKilobytes) / 1024;
    if (play.isUnderAttack && peakKilobytes > BUDGET_PEAK_MB * 1024) {
      std::cerr << Format("The server's memory, {0} MB at its peak, is past its budget of {1} MB.\n",
                          peakKilobytes / 1024, BUDGET_PEAK_MB);
    }
    if (!counted) state.SkipWithError("A process of games ended before it said what it counted");
    if (!inTime) state.SkipWithError("A phase took more than a minute");
    if (lost + repeated + refused > 0) {
      std::cerr << Format("{0} requests lost, {1} refused and {2} answered twice.\n", lost, refused, repeated);
      for (const std::string& why : refusals) std::cerr << "Refused in " << why << '\n';
      state.SkipWithError("A request was lost, refused or answered twice");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
}
void ServerLoad(benchmark::State& state) { PlayGames(state, {.apart = static_cast<int>(state.range(0))}); }
// The games in processes of their own, as on devices of their own, on which the budget is judged; and all of them in
// the benchmark's own process.
BENCHMARK(ServerLoad)->ArgName("processes")->Arg(8)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same two hundred games, in eight processes, while one account attacks the server in every way it bounds at
// once. Budget: the games' 99th percentile under 50 ms, no request of theirs lost, refused or answered twice, and the
// server under 400 MB at its peak. With VELMORA_ATTACK_POSTGRESQL set, the server serves a PostgreSQL database on its
// default workers, among which the attacker's connections are handed round.
void ServerUnderAttack(benchmark::State& state) {
  PlayGames(state, {.isUnderAttack = true, .onPostgres = std::getenv("VELMORA_ATTACK_POSTGRESQL") != nullptr});
}
BENCHMARK(ServerUnderAttack)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Six hundred games, in eight processes, spread over one, two and three servers of one PostgreSQL database, game by
// game, so that most of what a listener hears was written on another server; and beside them the same on one server
// of its SQLite file. Budget: the 99th percentile under 50 ms on each, with no request lost, refused or answered
// twice and every event heard. VELMORA_SCALE_GAMES plays fewer, as CI does under the sanitizers.
void ServerScale(benchmark::State& state) {
  const char* asked = std::getenv("VELMORA_SCALE_GAMES");
  const int games = asked ? std::max(1, std::atoi(asked)) : 600;
  // Past the 500 new players that a server makes at once, ten a second: the rest sign in over that much longer.
  const int signInSpreadMs = START_SPREAD_MS + std::max(0, games - 500) * 100;
  PlayGames(state, {.crowd = {.games = games, .signInSpreadMs = signInSpreadMs},
                    .onPostgres = state.range(1) == 1,
                    .servers = static_cast<int>(state.range(0))});
}
BENCHMARK(ServerScale)
    ->ArgNames({"servers", "postgresql"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace velmora
