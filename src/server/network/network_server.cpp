#include "server/network/network_server.h"

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <atomic>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/duration_histogram.h"
#include "platform/cloud/transport/protocol.h"
#include "server/game_server.h"
#include "server/requests/rate_limit.h"

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using Clock = std::chrono::steady_clock;
// Each connection's handlers run on a strand of its own, named by its own type so that nothing on the way to the
// system has to find out which executor it is.
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Strand>;
using Stream = beast::basic_stream<tcp, Strand>;

// Requests read from one connection and not yet served. Past it the connection is read no further for a while.
constexpr size_t MAX_UNANSWERED = 32;
// The longest line of version 1 of the PROXY protocol, with its line break, and how long it may take to come: as
// long as a WebSocket's handshake.
constexpr size_t MAX_PROXY_LINE_BYTES = 107;
constexpr auto HANDSHAKE_PATIENCE = std::chrono::seconds(30);
// How long the accept loop waits when the system has no file left for a new connection.
constexpr auto FULL_FILE_TABLE_PAUSE = std::chrono::milliseconds(100);
// How long a connection whose address has no turn left waits before it looks again.
constexpr auto TURN_PAUSE = std::chrono::milliseconds(20);
// Files that the connections leave to the rest of the server, beside those it holds when it starts: its store's
// temporary files and backups, and the pipe through which the undefined-behaviour checker tells whether it may read
// an object, which a server out of files cannot open (it then takes a sound object for one of no type and stops).
constexpr size_t FILES_KEPT_FROM_CONNECTIONS = 16;
// A request whose tree would take more than this beside its text waits as its text, and is read by the store thread
// when its turn comes: a message of a million empty objects is small as text and large as a tree.
constexpr size_t MOST_TREE_BYTES_PER_TEXT_BYTE = 2;
constexpr size_t TREE_BYTES_ALWAYS_KEPT = 64 << 10;

// Far more than any request of the game holds: a save is one text, and the largest party a few hundred values.
constexpr size_t MOST_REQUEST_VALUES = 20'000;

// Its lists, objects and commas outside texts, counted without reading it: at least as many as its values, and at
// most twice as many.
size_t CountValues(std::string_view text) {
  size_t values = 1;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == ',' || c == '[' || c == '{') {
      ++values;
    }
  }
  return values;
}

// About what a tree holds in memory: its values and their texts, and a member's key and node beside.
size_t TreeBytes(const Json& value) {
  constexpr size_t MEMBER_BYTES = 64;
  size_t bytes = sizeof(Json);
  if (value.is_string()) bytes += value.get_ref<const std::string&>().capacity();
  if (value.is_array()) {
    for (const Json& item : value) bytes += TreeBytes(item);
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items()) bytes += MEMBER_BYTES + key.size() + TreeBytes(item);
  }
  return bytes;
}

// A request read from the network and waiting for the store thread: its tree, or its text to be read there.
struct Waiting {
  std::optional<Expected<Json>> parsed;
  std::string text;
  // What it holds, as counted against its connection's and the server's bounds.
  size_t bytes = 0;

  static Waiting Read(std::string text) {
    Waiting waiting;
    // Refused before it is read, which would take the network's thread from every other connection meanwhile.
    if (CountValues(text) > MOST_REQUEST_VALUES) {
      waiting.parsed = Expected<Json>(Unexpected{"The request holds too many values."});
      waiting.bytes = sizeof(Waiting);
      return waiting;
    }
    Expected<Json> parsed = ParseCloudMessage(text);
    const size_t treeBytes = parsed ? TreeBytes(*parsed) : 0;
    if (treeBytes <= std::max(TREE_BYTES_ALWAYS_KEPT, text.size() * MOST_TREE_BYTES_PER_TEXT_BYTE)) {
      waiting.bytes = treeBytes + sizeof(Waiting);
      waiting.parsed = std::move(parsed);
    } else {
      waiting.bytes = text.size() + sizeof(Waiting);
      waiting.text = std::move(text);
    }
    return waiting;
  }

  Expected<Json> Take() {
    if (parsed) return std::move(*parsed);
    return ParseCloudMessage(text);
  }
};

// Connections that may be open at once within the process's limit of open files, with `FILES_KEPT_FROM_CONNECTIONS`
// and the files open now kept from them.
size_t MostConnectionsForFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
  size_t open = 0;
  std::error_code unreadable;
  for (std::filesystem::directory_iterator entry("/proc/self/fd", unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    ++open;
  }
  const size_t kept = open + FILES_KEPT_FROM_CONNECTIONS;
  return files.rlim_cur > kept ? static_cast<size_t>(files.rlim_cur) - kept : 1;
}

bool IsOutOfFiles(const boost::system::error_code& error) {
  return error == boost::asio::error::no_descriptors || error.value() == ENFILE || error.value() == ENOBUFS ||
         error.value() == ENOMEM;
}
// How long a stop waits for the clients to take their last replies and the closing handshake.
constexpr auto CLOSING_PATIENCE = std::chrono::seconds(3);
// The requests served together at most, and for how long at most before their replies go.
constexpr size_t MOST_SERVED_TOGETHER = 64;
constexpr auto LONGEST_SERVED_TOGETHER = std::chrono::milliseconds(4);

// A thread that alone calls one server. Jobs run in the order they were posted, each followed by `afterEach`; the
// requests that wait one after the other are served together, as one job.
class Worker {
 public:
  using Together = std::function<void(const std::function<void()>&)>;

  Worker(Together together, std::function<void()> afterEach)
      : together(std::move(together)), afterEach(std::move(afterEach)), thread([this] {
          pthread_setname_np(pthread_self(), "store");
          Run();
        }) {}
  ~Worker() { Finish(); }

  void Post(std::function<void()> job) { Add({std::move(job), false}); }
  void PostRequest(std::function<void()> job) { Add({std::move(job), true}); }

  // Runs what was posted, also what those jobs post, and ends the thread.
  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      finishing = true;
      wake.notify_one();
    }
    if (thread.joinable()) thread.join();
  }

  // Returns once everything posted before it has run.
  void Drain() {
    std::promise<void> done;
    Post([&done] { done.set_value(); });
    done.get_future().wait();
  }

 private:
  struct Job {
    std::function<void()> run;
    bool isRequest = false;
  };

  void Add(Job job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
  }

  void Run() {
    for (;;) {
      std::vector<Job> taken;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return finishing || !jobs.empty(); });
        if (jobs.empty()) return;
        do {
          taken.push_back(std::move(jobs.front()));
          jobs.pop_front();
        } while (taken.front().isRequest && taken.size() < MOST_SERVED_TOGETHER && !jobs.empty() &&
                 jobs.front().isRequest);
      }
      if (taken.front().isRequest) {
        together([&] {
          const auto start = Clock::now();
          for (size_t i = 0; i < taken.size(); ++i) {
            RunSafely(taken[i].run);
            // The first of a long run are not held back for the last: the rest wait for the next.
            if (i + 1 < taken.size() && Clock::now() - start > LONGEST_SERVED_TOGETHER) {
              const std::scoped_lock lock(mutex);
              jobs.insert(jobs.begin(), std::make_move_iterator(taken.begin() + static_cast<ptrdiff_t>(i) + 1),
                          std::make_move_iterator(taken.end()));
              break;
            }
          }
        });
      } else {
        RunSafely(taken.front().run);
      }
      afterEach();
    }
  }

  static void RunSafely(const std::function<void()>& job) {
    try {
      job();
    } catch (const std::exception& failure) {
      VortisanLogger::LogError(std::string("The server failed to serve a connection: ") + failure.what());
    }
  }

  const Together together;
  const std::function<void()> afterEach;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  bool finishing = false;
  std::thread thread;
};

// A connection's socket as its WebSocket sees it. Whatever the WebSocket writes, its own pings, pongs and closing
// frames among the messages, is taken in that order into one buffer and handed back at once; the buffer goes to the
// system in one call when the connection's waiting messages have all been taken (`Hold` until `Release`), and what
// comes while a call is under way goes in the next. The WebSocket writes one frame after the other, so frames never
// mix, and a connection that has fifty events waiting costs one call instead of fifty. A failure to send is told to
// `onSent` and fails every write after it.
class GatheredStream {
 public:
  using executor_type = Strand;
  // With the times at which the messages that one call sent were made ready (`Note`).
  using SentCallback = std::function<void(beast::error_code, const std::vector<Clock::time_point>&)>;

  // Past `mostUnsent` bytes taken and not yet sent, a write fails, and every write after it: what the WebSocket writes
  // of its own, a pong for each ping, is held to it as the messages are.
  GatheredStream(Socket socket, size_t mostUnsent)
      : stream(std::move(socket)), sentSignal(stream.get_executor()), mostUnsent(mostUnsent) {
    sentSignal.expires_at(Clock::time_point::max());
  }

  executor_type get_executor() { return stream.get_executor(); }
  Stream& next_layer() { return stream; }

  // What the completion of a call that this starts keeps alive, and whom it tells.
  void Tell(std::weak_ptr<void> owner, SentCallback onSent) {
    this->owner = std::move(owner);
    this->onSent = std::move(onSent);
  }

  // Told of every piece that comes in, once `Hear` has named whom to tell.
  void Hear(std::function<void(size_t)> onReceived) { this->onReceived = std::move(onReceived); }

  template <class Buffers, class Handler>
  auto async_read_some(const Buffers& buffers, Handler&& handler) {
    return stream.async_read_some(
        buffers, [this, handler = std::forward<Handler>(handler)](beast::error_code error, size_t taken) mutable {
          if (taken > 0 && onReceived) onReceived(taken);
          std::move(handler)(error, taken);
        });
  }

  template <class Buffers, class Handler>
  auto async_write_some(const Buffers& buffers, Handler&& handler) {
    return asio::async_initiate<Handler, void(beast::error_code, size_t)>(
        [this](auto&& handler, const Buffers& buffers) {
          beast::error_code error;
          const size_t taken = write_some(buffers, error);
          asio::post(stream.get_executor(),
                     beast::bind_front_handler(std::forward<decltype(handler)>(handler), error, taken));
        },
        handler, buffers);
  }

  // The connection's messages are framed here at once, one after the other, with nothing to wait for.
  template <class Buffers>
  size_t write_some(const Buffers& buffers, beast::error_code& error) {
    error = failure;
    if (error) return 0;
    if (Unsent() + asio::buffer_size(buffers) > mostUnsent) {
      // A client that never reads what it asks for would hold the server's memory for ever.
      failure = error = asio::error::no_buffer_space;
      pending.clear();
      notes.clear();
      return 0;
    }
    size_t taken = 0;
    for (auto piece = asio::buffer_sequence_begin(buffers); piece != asio::buffer_sequence_end(buffers); ++piece) {
      const asio::const_buffer bytes(*piece);
      pending.append(static_cast<const char*>(bytes.data()), bytes.size());
      taken += bytes.size();
    }
    if (!held) Send();
    return taken;
  }

  template <class Buffers>
  size_t write_some(const Buffers& buffers) {
    beast::error_code error;
    const size_t taken = write_some(buffers, error);
    if (error) throw beast::system_error(error);
    return taken;
  }

  // What comes in is only ever read as it comes, never waited for.
  template <class Buffers>
  size_t read_some(const Buffers&, beast::error_code& error) {
    error = asio::error::operation_not_supported;
    return 0;
  }

  template <class Buffers>
  size_t read_some(const Buffers&) {
    throw beast::system_error(asio::error::operation_not_supported);
  }

  // Writes are gathered until `Release`.
  void Hold() { held = true; }
  void Release() {
    held = false;
    Send();
  }
  // A message whose bytes were all taken.
  void Note(Clock::time_point made) { notes.push_back(made); }
  // Taken and not yet sent.
  size_t Unsent() const { return pending.size() + sending.size(); }

  // Runs `then` once everything taken has been sent, or failed to be.
  template <class Then>
  void AfterSent(Then then) {
    Release();
    if (sending.empty()) return then();
    sentSignal.async_wait([then = std::move(then)](beast::error_code) mutable { then(); });
  }

 private:
  void Send() {
    if (!sending.empty() || pending.empty() || failure) return;
    std::swap(sending, pending);
    std::swap(sendingNotes, notes);
    asio::async_write(stream, asio::buffer(sending),
                      [this, alive = owner.lock()](beast::error_code error, size_t) { Sent(error); });
  }

  void Sent(beast::error_code error) {
    // Much taken once is not held for good.
    constexpr size_t KEPT_BYTES = size_t{1} << 20;
    if (sending.capacity() > KEPT_BYTES) {
      std::string().swap(sending);
    } else {
      sending.clear();
    }
    if (error) {
      failure = error;
      pending.clear();
      notes.clear();
    }
    if (onSent) onSent(error, sendingNotes);
    sendingNotes.clear();
    if (!held) Send();
    if (sending.empty()) sentSignal.cancel();
  }

  Stream stream;
  // Never expires; cancelled when everything taken has been sent.
  asio::steady_timer sentSignal;
  std::weak_ptr<void> owner;
  SentCallback onSent;
  std::function<void(size_t)> onReceived;
  std::string pending;
  std::string sending;
  std::vector<Clock::time_point> notes;
  std::vector<Clock::time_point> sendingNotes;
  beast::error_code failure;
  const size_t mostUnsent;
  bool held = false;
};

// The WebSocket's closing handshake ends with this: after what it wrote before has been sent.
template <class Handler>
void async_teardown(beast::role_type role, GatheredStream& stream, Handler&& handler) {
  stream.AfterSent([role, &stream, handler = std::forward<Handler>(handler)]() mutable {
    beast::websocket::async_teardown(role, stream.next_layer().socket(), std::move(handler));
  });
}

double SecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

// Of the calling thread.
double ProcessorSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// Where the requests' time went. Steps of a twentieth of a millisecond, up to a second.
struct Timings {
  static constexpr double STEP_SECONDS = 0.00005;
  static constexpr size_t STEPS = 20'000;

  // From the request's arrival until the worker takes it up.
  DurationHistogram waited{STEP_SECONDS, STEPS};
  // The worker's job, and how much of it the worker spent on a processor rather than waiting for one or for the disk.
  DurationHistogram served{STEP_SECONDS, STEPS};
  double servedOnProcessor = 0;
  // From the end of its job until each reply and event is written to its connection.
  DurationHistogram sent{STEP_SECONDS, STEPS};
  Clock::time_point firstServed;
  Clock::time_point lastServed;
  // Of requests served together.
  int64_t batches = 0;
  // That served them side by side.
  size_t workers = 1;

  std::string Account() const {
    const auto milliseconds = [](const DurationHistogram& times) {
      return Format("{0:f1}, {1:f1} and {2:f1}", times.Percentile(0.5) * 1000, times.Percentile(0.99) * 1000,
                    times.LongestSeconds() * 1000);
    };
    const double span = SecondsBetween(firstServed, lastServed);
    return Format(
        "Served {0} requests. In milliseconds, the median, 99th percentile and longest: waited for the store {1}; "
        "served in {2}, {3:f0}% of it on a processor; {4} replies and events written {5} after. {8} busy "
        "{6:f0}% of the time from the first request to the last, and served them in {7} batches.",
        served.Count(), milliseconds(waited), milliseconds(served),
        served.TotalSeconds() > 0 ? servedOnProcessor / served.TotalSeconds() * 100 : 0, sent.Count(),
        milliseconds(sent), span > 0 ? served.TotalSeconds() / span / static_cast<double>(workers) * 100 : 0, batches,
        workers == 1 ? std::string("The store was") : Format("Each of the {0} store threads was", workers));
  }
};

class Session;

// What the server sent during the worker's job, and the connections whose requests it served, which may then be read
// again: handed to the network in one go once the job is done. A write reaches fifty listeners, and posting each
// message from the worker would wake a network thread for each, which then takes the worker's processor. Only the
// worker touches it.
struct Outbox {
  std::vector<std::pair<std::shared_ptr<Session>, std::string>> messages;
  // With the bytes that each served request held while it waited.
  std::vector<std::pair<std::shared_ptr<Session>, size_t>> served;
};

// One worker, with the server that only it calls and the connections that it serves. The servers of several workers
// each have a store connection of their own, and share the world as the servers of one database do.
struct Lane {
  Lane(GameServer& game, asio::io_context& context) : game(game), deliveries(asio::make_strand(context)) {}

  GameServer& game;
  Outbox outbox;
  // Takes the outbox of each job in turn to the connections, so that each connection gets its messages in order.
  asio::strand<asio::io_context::executor_type> deliveries;
  // Other servers' changes are told to this one's listeners on the worker, as its own are; a wake while one is
  // waiting to be taken up is taken up with it.
  std::atomic<bool> othersWaiting = false;
  // Made last, since its thread reaches the rest.
  std::unique_ptr<Worker> worker;
};

// What every connection shares.
struct Shared {
  const NetworkOptions options;
  // Each connection is served by one of them, in turn as they come.
  std::vector<std::unique_ptr<Lane>> lanes;
  std::atomic<size_t> nextLane = 0;
  mutable std::mutex timingsMutex;
  Timings timings;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::condition_variable sessionsChanged;
  std::set<std::shared_ptr<Session>> sessions;
  // What the requests read and not yet served hold, on every connection together.
  std::atomic<size_t> waitingBytes = 0;
  // The connections held back only by that, to be read again once it has fallen.
  std::vector<std::weak_ptr<Session>> heldBackByAll;
  // What the messages begun and not yet whole hold, on every connection together.
  std::atomic<size_t> unfinishedBytes = 0;
  // Open connections by address, and of them those whose handshake is under way; and of every address together.
  struct FromAddress {
    size_t connections = 0;
    size_t handshakes = 0;
  };
  std::map<asio::ip::address, FromAddress> addresses;
  size_t connections = 0;
  // The requests read from each address, paced over all its connections and kept past them, so that closing them
  // and connecting again gives no new turns.
  std::mutex turnsMutex;
  Paces requestsFrom{options.requestBurstPerAddress, options.requestIntervalMsPerAddress};

  // Takes the turn of the next request read from that address, or says that none is left.
  bool TakeRequestTurn(const asio::ip::address& address) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
    const std::scoped_lock lock(turnsMutex);
    return requestsFrom.Take(address.to_string(), now);
  }

  Lane& NextLane() { return *lanes[nextLane++ % lanes.size()]; }

  size_t OpenConnections() const {
    const std::scoped_lock lock(mutex);
    return connections;
  }

  // Takes a new connection from that address unless it has as many as it may.
  bool Admit(const asio::ip::address& address) {
    const std::scoped_lock lock(mutex);
    FromAddress& from = addresses[address];
    if (from.connections >= options.maxConnectionsPerAddress || from.handshakes >= options.maxHandshakesPerAddress) {
      if (from.connections == 0) addresses.erase(address);
      return false;
    }
    ++from.connections;
    ++from.handshakes;
    ++connections;
    return true;
  }
  void Handshaken(const asio::ip::address& address) {
    const std::scoped_lock lock(mutex);
    --addresses[address].handshakes;
  }
  void Closed(const asio::ip::address& address) {
    const std::scoped_lock lock(mutex);
    const auto from = addresses.find(address);
    if (from == addresses.end()) return;
    --connections;
    if (--from->second.connections == 0) addresses.erase(from);
  }
};

// One client. Its network side runs on its strand, its server side on the worker.
class Session : public std::enable_shared_from_this<Session> {
 public:
  // `isAdmitted` once its address has been let in; one from the balancer is let in by the address that it names.
  Session(Socket socket, Shared& shared, asio::ip::address address, bool isAdmitted)
      : lane(shared.NextLane()),
        ws(std::move(socket), shared.options.maxUnsentBytes),
        shared(shared),
        address(std::move(address)),
        isAdmitted(isAdmitted),
        turnPause(ws.get_executor()) {}

  void Start() {
    asio::dispatch(ws.get_executor(), [self = shared_from_this()] {
      self->ws.next_layer().Tell(
          self->weak_from_this(),
          [self = self.get()](beast::error_code error, const std::vector<Clock::time_point>& made) {
            self->OnSent(error, made);
          });
      if (self->isAdmitted) return self->Accept();
      self->ReadProxyLine();
    });
  }

  // Sends what is queued, then closes.
  auto Executor() { return ws.get_executor(); }

  void CloseSoon() {
    asio::post(ws.get_executor(), [self = shared_from_this()] {
      self->closeWhenSent = true;
      self->SayGoodbye();
    });
  }

  // The worker that serves it, which alone touches its connection.
  Lane& lane;
  std::unique_ptr<ICloudConnection> connection;

  // On its strand, once the messages of its requests are queued: so many, which held so many bytes.
  void OnServed(size_t requests, size_t bytes) {
    unanswered -= requests;
    waitingBytes -= bytes;
    const size_t before = shared.waitingBytes.fetch_sub(bytes);
    ReadOnIfAllowed();
    if (before >= shared.options.maxWaitingBytesInAll && before - bytes < shared.options.maxWaitingBytesInAll) {
      ReadOnThoseHeldBack(shared);
    }
  }

  // On its strand: reads the next request unless a bound holds it back.
  void ReadOnIfAllowed() {
    if (!isOpen || reading || closeWhenSent || closing) return;
    if (unanswered >= MAX_UNANSWERED || waitingBytes >= shared.options.maxWaitingBytes) return;
    if (shared.waitingBytes >= shared.options.maxWaitingBytesInAll) {
      {
        const std::scoped_lock lock(shared.mutex);
        shared.heldBackByAll.push_back(weak_from_this());
      }
      // It may have fallen meanwhile, with nobody left to see it.
      if (shared.waitingBytes < shared.options.maxWaitingBytesInAll) ReadOnThoseHeldBack(shared);
      return;
    }
    if (!shared.TakeRequestTurn(address)) return WaitForATurn();
    Read();
  }

  // On its strand: its address has sent as many requests as it may for now.
  void WaitForATurn() {
    if (isWaitingForATurn) return;
    isWaitingForATurn = true;
    turnPause.expires_after(TURN_PAUSE);
    turnPause.async_wait([self = shared_from_this()](beast::error_code) {
      self->isWaitingForATurn = false;
      self->ReadOnIfAllowed();
    });
  }

  static void ReadOnThoseHeldBack(Shared& shared) {
    std::vector<std::weak_ptr<Session>> held;
    {
      const std::scoped_lock lock(shared.mutex);
      held.swap(shared.heldBackByAll);
    }
    for (const auto& weak : held) {
      if (const auto session = weak.lock()) {
        asio::post(session->ws.get_executor(), [session] { session->ReadOnIfAllowed(); });
      }
    }
  }

  // On its strand. `served` is when the job that sent them ended. They are framed at once and go to the system
  // together.
  void Queue(std::vector<std::string> messages, Clock::time_point served) {
    // Nothing follows the closing frame.
    if (!isOpen || closing) return;
    GatheredStream& socket = ws.next_layer();
    size_t unsentBytes = socket.Unsent();
    for (const std::string& message : messages) unsentBytes += message.size();
    if (unsentBytes > shared.options.maxUnsentBytes) {
      // A reader this slow would hold the server's memory for ever.
      beast::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
      return End();
    }
    socket.Hold();
    for (const std::string& message : messages) {
      beast::error_code error;
      ws.write(asio::buffer(message), error);
      if (error) {
        socket.Release();
        return End();
      }
      socket.Note(served);
    }
    socket.Release();
  }

 private:
  // A connection from the balancer begins with the line in which it names the client whose connection it passes on
  // (version 1 of the PROXY protocol: "PROXY TCP4 <client> <server> <client's port> <server's port>"), and that
  // client's address is the connection's from then on, which its bounds count by.
  void ReadProxyLine() {
    Stream& stream = ws.next_layer().next_layer();
    stream.expires_after(HANDSHAKE_PATIENCE);
    asio::async_read_until(
        stream, asio::dynamic_buffer(proxyLine, MAX_PROXY_LINE_BYTES), "\r\n",
        [self = shared_from_this()](beast::error_code error, size_t length) { self->OnProxyLine(error, length); });
  }

  void OnProxyLine(beast::error_code error, size_t length) {
    ws.next_layer().next_layer().expires_never();
    if (error) return End();
    const std::vector<std::string> words = Split(std::string_view(proxyLine).substr(0, length - 2), ' ');
    if (words.empty() || words[0] != "PROXY") return End();
    // "PROXY UNKNOWN", as for the balancer's own checks, leaves the balancer's address.
    if (words.size() >= 3 && (words[1] == "TCP4" || words[1] == "TCP6")) {
      beast::error_code malformed;
      const asio::ip::address client = asio::ip::make_address(words[2], malformed);
      if (malformed) return End();
      address = client;
    }
    if (!shared.Admit(address)) return End();
    isAdmitted = true;
    proxyLine.erase(0, length);
    Accept();
  }

  void Accept() {
    ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(beast::http::field::server, "velmora-server"); }));
    ws.read_message_max(shared.options.maxRequestBytes);
    // What the balancer's line was read with of the handshake.
    ws.async_accept(asio::buffer(proxyLine),
                    [self = shared_from_this()](beast::error_code error) { self->OnAccepted(error); });
  }

  void OnAccepted(beast::error_code error) {
    proxyLine = {};
    shared.Handshaken(address);
    if (error || shared.stopping) return End();
    {
      const std::scoped_lock lock(shared.mutex);
      shared.sessions.insert(shared_from_this());
    }
    isOpen = true;
    ws.text(true);
    ws.next_layer().Hear([self = this](size_t taken) { self->Received(taken); });
    // A ping or a pong between messages is no message in coming.
    ws.control_callback([self = this](websocket::frame_type, beast::string_view) {
      if (self->buffer.size() == 0) self->Finished();
    });
    lane.worker->Post([self = shared_from_this()] {
      // The session holds its connection, so it outlives whatever the connection delivers.
      self->connection = self->lane.game.ConnectFrom(
          [session = self.get()](std::string message) { session->Deliver(std::move(message)); },
          self->address.to_string());
    });
    Read();
  }

  void Read() {
    reading = true;
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
  }

  // On its strand, for each piece of a message that comes in: a message that is long in coming holds what came of it,
  // and those of a thousand connections that never end theirs would hold the server's memory for ever.
  void Received(size_t taken) {
    if (!isOpen) return;
    if (unfinishedBytes == 0) unfinishedSince = Clock::now().time_since_epoch().count();
    unfinishedBytes += taken;
    if (shared.unfinishedBytes.fetch_add(taken) + taken > shared.options.maxUnfinishedBytesInAll) {
      DropTheLongestUnfinished(shared);
    }
  }

  // The message is whole, or will never be.
  void Finished() { shared.unfinishedBytes -= unfinishedBytes.exchange(0); }

  static void DropTheLongestUnfinished(Shared& shared) {
    std::shared_ptr<Session> longest;
    {
      const std::scoped_lock lock(shared.mutex);
      for (const auto& session : shared.sessions) {
        if (session->unfinishedBytes > 0 && (!longest || session->unfinishedSince < longest->unfinishedSince)) {
          longest = session;
        }
      }
    }
    if (!longest) return;
    asio::post(longest->ws.get_executor(), [longest] {
      if (longest->unfinishedBytes == 0) return;
      VortisanLogger::LogWarning("The server closed a connection whose message was the longest in coming: " +
                                 longest->address.to_string());
      longest->End();
    });
  }

  void OnRead(beast::error_code error) {
    reading = false;
    Finished();
    if (error) return End();
    std::string message = beast::buffers_to_string(buffer.data());
    buffer.consume(buffer.size());
    // A large message leaves no large buffer to a connection that sends none again.
    if (buffer.capacity() > TREE_BYTES_ALWAYS_KEPT) buffer.shrink_to_fit();
    // A request that comes in while the server stops is never served: its connection closes next.
    if (shared.stopping) return;
    ++unanswered;
    // Read here, on the network's threads, which the worker would otherwise do for every connection in turn.
    Waiting waiting = Waiting::Read(std::move(message));
    waitingBytes += waiting.bytes;
    shared.waitingBytes += waiting.bytes;
    lane.worker->PostRequest([self = shared_from_this(), waiting = std::move(waiting), read = Clock::now()]() mutable {
      const Clock::time_point start = Clock::now();
      const double processor = ProcessorSeconds();
      if (self->connection) self->connection->Receive(waiting.Take());
      self->Served(read, start, processor);
      self->lane.outbox.served.emplace_back(self, waiting.bytes);
    });
    ReadOnIfAllowed();
  }

  // On the worker, at the end of a request's job.
  void Served(Clock::time_point read, Clock::time_point start, double processor) {
    const Clock::time_point end = Clock::now();
    const std::scoped_lock lock(shared.timingsMutex);
    Timings& timings = shared.timings;
    if (timings.served.Count() == 0) timings.firstServed = start;
    timings.lastServed = end;
    timings.waited.Add(SecondsBetween(read, start));
    timings.served.Add(SecondsBetween(start, end));
    timings.servedOnProcessor += ProcessorSeconds() - processor;
  }

  // On the worker, from inside the server.
  void Deliver(std::string message) { lane.outbox.messages.emplace_back(shared_from_this(), std::move(message)); }

  // On its strand, once the system has taken what was gathered.
  void OnSent(beast::error_code error, const std::vector<Clock::time_point>& made) {
    if (error) return End();
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(shared.timingsMutex);
    for (const Clock::time_point served : made) shared.timings.sent.Add(SecondsBetween(served, now));
  }

  void SayGoodbye() {
    if (!isOpen || closing) return;
    closing = true;
    ws.async_close(websocket::close_code::going_away, [self = shared_from_this()](beast::error_code) { self->End(); });
  }

  // The connection is over, whichever way it ended.
  void End() {
    if (ended) return;
    ended = true;
    isOpen = false;
    Finished();
    if (isAdmitted) shared.Closed(address);
    turnPause.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
    // The server forgets it after whatever it had already been sent.
    lane.worker->Post([self = shared_from_this()] {
      self->connection.reset();
      {
        const std::scoped_lock lock(self->shared.mutex);
        self->shared.sessions.erase(self);
      }
      self->shared.sessionsChanged.notify_all();
    });
  }

  websocket::stream<GatheredStream> ws;
  Shared& shared;
  asio::ip::address address;
  bool isAdmitted;
  // The balancer's line, and what was read after it.
  std::string proxyLine;
  beast::flat_buffer buffer;
  size_t unanswered = 0;
  // What its requests read and not yet served hold.
  size_t waitingBytes = 0;
  // What has come of the message that it is reading, and since when (the steady clock's count): read by whoever looks
  // for the connection whose message is the longest in coming.
  std::atomic<size_t> unfinishedBytes = 0;
  std::atomic<Clock::rep> unfinishedSince = 0;
  bool isOpen = false;
  bool reading = false;
  bool closeWhenSent = false;
  bool closing = false;
  bool ended = false;
  asio::steady_timer turnPause;
  bool isWaitingForATurn = false;
};

}  // namespace

struct NetworkServer::Impl {
  Impl(const std::vector<GameServer*>& games, const NetworkOptions& options)
      : shared{.options = options}, acceptor(context), acceptPause(context) {
    if (games.empty()) throw std::invalid_argument("A network server needs a server to call");
    for (GameServer* game : games) {
      Lane& lane = *shared.lanes.emplace_back(std::make_unique<Lane>(*game, context));
      lane.worker = std::make_unique<Worker>(
          [this, &lane](const std::function<void()>& serve) {
            lane.game.ServeTogether(serve);
            const std::scoped_lock lock(shared.timingsMutex);
            ++shared.timings.batches;
          },
          [&lane] { SendOutbox(lane); });
    }
    shared.timings.workers = shared.lanes.size();
    const tcp::endpoint address(asio::ip::make_address(options.address), options.port);
    acceptor.open(address.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(address);
    acceptor.listen(asio::socket_base::max_listen_connections);
    port = acceptor.local_endpoint().port();
    mostConnections = MostConnectionsForFiles();
    if (!options.balancer.empty()) balancer = asio::ip::make_address(options.balancer);
    Accept();
    for (const auto& each : shared.lanes) {
      Lane& lane = *each;
      lane.game.WatchOthers([&lane] {
        if (lane.othersWaiting.exchange(true)) return;
        lane.worker->Post([&lane] {
          lane.othersWaiting = false;
          lane.game.HearOthers();
        });
      });
    }
    for (int i = 0; i < std::max(1, options.threads); ++i) {
      threads.emplace_back([this] {
        pthread_setname_np(pthread_self(), "network");
        context.run();
      });
    }
  }

  void Accept() {
    if (shared.OpenConnections() >= mostConnections) {
      return WaitForFiles(Format("the connections take the {0} that its files allow", mostConnections));
    }
    acceptor.async_accept(asio::make_strand(context), [this](beast::error_code error, Socket socket) {
      if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (IsOutOfFiles(error)) return WaitForFiles(error.message());
      if (!error) {
        isOutOfFiles = false;
        beast::error_code unknown;
        const tcp::endpoint from = socket.remote_endpoint(unknown);
        // The balancer's connections are let in by the address of the client that each passes on.
        const bool isBalancer = !unknown && balancer && from.address() == *balancer;
        if (!unknown && (isBalancer || shared.Admit(from.address()))) {
          socket.set_option(tcp::no_delay(true), unknown);
          std::make_shared<Session>(std::move(socket), shared, from.address(), !isBalancer)->Start();
        }
      }
      Accept();
    });
  }

  // Taking the next at once would fail again at once, and spin a processor until a file is free.
  void WaitForFiles(const std::string& why) {
    if (!isOutOfFiles) VortisanLogger::LogWarning("The server has no file left for a new connection: " + why);
    isOutOfFiles = true;
    acceptPause.expires_after(FULL_FILE_TABLE_PAUSE);
    acceptPause.async_wait([this](beast::error_code waited) {
      if (!waited) Accept();
    });
  }

  // On the worker, after each job. Each connection's messages, and the word that its requests are served, go to it in
  // one go.
  static void SendOutbox(Lane& lane) {
    if (lane.outbox.messages.empty() && lane.outbox.served.empty()) return;
    asio::post(lane.deliveries, [batch = std::exchange(lane.outbox, {}), served = Clock::now()]() mutable {
      struct Delivery {
        std::shared_ptr<Session> session;
        std::vector<std::string> messages;
        size_t requests = 0;
        size_t bytes = 0;
      };
      std::map<Session*, Delivery> bySession;
      const auto to = [&](std::shared_ptr<Session>& session) -> Delivery& {
        Delivery& delivery = bySession[session.get()];
        if (!delivery.session) delivery.session = std::move(session);
        return delivery;
      };
      for (auto& [session, message] : batch.messages) to(session).messages.push_back(std::move(message));
      for (auto& [session, bytes] : batch.served) {
        Delivery& delivery = to(session);
        ++delivery.requests;
        delivery.bytes += bytes;
      }
      for (auto& [address, delivery] : bySession) {
        // Read before the handler takes the delivery: the order in which a call's arguments are made is not given.
        const auto executor = delivery.session->Executor();
        asio::post(executor, [delivery = std::move(delivery), served]() mutable {
          delivery.session->Queue(std::move(delivery.messages), served);
          if (delivery.requests > 0) delivery.session->OnServed(delivery.requests, delivery.bytes);
        });
      }
    });
  }

  // Returns once what the workers sent before it is queued on their connections.
  void FlushDeliveries() {
    for (const auto& lane : shared.lanes) {
      std::promise<void> done;
      asio::post(lane->deliveries, [&done] { done.set_value(); });
      done.get_future().wait();
    }
  }

  void Stop() {
    if (stopped) return;
    stopped = true;
    shared.stopping = true;
    asio::post(context, [this] {
      beast::error_code ignored;
      acceptor.close(ignored);
      acceptPause.cancel();
    });
    for (const auto& lane : shared.lanes) lane->game.WatchOthers(nullptr);
    // Whatever was read before the stop is served, and its replies are queued on their connections.
    for (const auto& lane : shared.lanes) lane->worker->Drain();
    FlushDeliveries();
    std::vector<std::shared_ptr<Session>> open;
    {
      const std::scoped_lock lock(shared.mutex);
      open.assign(shared.sessions.begin(), shared.sessions.end());
    }
    for (const auto& session : open) session->CloseSoon();
    {
      std::unique_lock lock(shared.mutex);
      shared.sessionsChanged.wait_for(lock, CLOSING_PATIENCE, [this] { return shared.sessions.empty(); });
    }
    context.stop();
    for (auto& thread : threads) thread.join();
    // Those that did not close in time are forgotten all the same, each by its own worker.
    for (const auto& each : shared.lanes) {
      Lane& lane = *each;
      lane.worker->Post([this, &lane] {
        const std::scoped_lock lock(shared.mutex);
        for (const auto& session : shared.sessions) {
          if (&session->lane == &lane) session->connection.reset();
        }
      });
    }
    for (const auto& lane : shared.lanes) lane->worker->Finish();
    const std::scoped_lock lock(shared.mutex);
    shared.sessions.clear();
  }

  asio::io_context context;
  // The network's threads run until the stop, also while nobody is connected and once the acceptor is closed, so that
  // the worker's last messages still reach their connections.
  asio::executor_work_guard<asio::io_context::executor_type> running = asio::make_work_guard(context);
  Shared shared;
  tcp::acceptor acceptor;
  // Before the next accept, while the system has no file left.
  asio::steady_timer acceptPause;
  bool isOutOfFiles = false;
  // Whose connections name the client that each passes on.
  std::optional<asio::ip::address> balancer;
  size_t mostConnections = SIZE_MAX;
  std::vector<std::thread> threads;
  uint16_t port = 0;
  bool stopped = false;
};

NetworkServer::NetworkServer(GameServer& game, const NetworkOptions& options)
    : NetworkServer(std::vector<GameServer*>{&game}, options) {}

NetworkServer::NetworkServer(const std::vector<GameServer*>& games, const NetworkOptions& options)
    : impl(std::make_unique<Impl>(games, options)) {}

NetworkServer::~NetworkServer() { Stop(); }

uint16_t NetworkServer::Port() const { return impl->port; }

size_t NetworkServer::ConnectionCount() const {
  const std::scoped_lock lock(impl->shared.mutex);
  return impl->shared.sessions.size();
}

std::string NetworkServer::Account() const {
  const std::scoped_lock lock(impl->shared.timingsMutex);
  return impl->shared.timings.Account();
}

void NetworkServer::Stop() { impl->Stop(); }

}  // namespace velmora::server
