/*
 * Runs a WebSocket client on its own thread and passes its news to the frame loop through a queue
 * under a mutex. On the network thread a connection goes through lookup, connect, handshake and
 * then a standing read, and a failure at any of these leads to a timed retry. In the other
 * direction, `Send` posts the text to that thread, which writes one message at a time. Connections
 * are numbered, so that news and messages of an old one can be told from those of the present one.
 */
#include "platform/cloud/transport/web_socket_transport.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto CONNECT_TIMEOUT = std::chrono::seconds(10);
// A server that answers no ping for this long is taken for lost.
constexpr auto SILENCE_TIMEOUT = std::chrono::seconds(60);

// What the network thread tells the frame loop.
struct Happening {
  // `Failed` is a connection that could not be made, and its message says why.
  enum Kind { Connected, Message, Lost, Failed } kind;
  // Counted from 1; it is 0 when the name lookup failed, before there was a connection to number.
  uint64_t connection;
  std::string message = {};
};

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
  constexpr std::string_view SCHEME = "ws://";
  if (!text.starts_with(SCHEME)) return std::nullopt;
  text.remove_prefix(SCHEME.size());
  if (const size_t slash = text.find('/'); slash != text.npos) {
    if (slash + 1 != text.size()) return std::nullopt;
    text.remove_suffix(1);
  }
  // A host of IPv6 is written in brackets, as [::1]:7460.
  const size_t colon = text.rfind(':');
  if (colon == text.npos || colon == 0) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.starts_with('[')) {
    // Three characters are the least that leave something between the brackets, so "[]" is
    // refused.
    if (!host.ends_with(']') || host.size() < 3) return std::nullopt;
    host = host.substr(1, host.size() - 2);
  } else if (host.find_first_of("[]:") != host.npos) {
    // Without brackets a second colon is ambiguous: "::1:7460" could be all host or host and port.
    return std::nullopt;
  }
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The number must use up the whole text: "80x" stops at the x and is refused, as are "0" and
  // "70000".
  if (error != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535) return std::nullopt;
  return ServerAddress{std::string(host), std::string(port)};
}

// Everything that runs on the network thread.
class WebSocketTransport::Network {
 public:
  // The first attempt is posted before the thread starts, so `run` finds work at once. The thread
  // starts in the body, when every member it uses has been constructed.
  explicit Network(ServerAddress address)
      : address(std::move(address)), resolver(context), retry(context), random(std::random_device()()) {
    asio::post(context, [this] { Connect(); });
    thread = std::thread([this] { context.run(); });
  }

  // The socket, timer and resolver belong to the network thread, so they are shut down there. The
  // join must finish before the members are destroyed, because handlers use them through `this`.
  ~Network() {
    asio::post(context, [this] {
      retry.cancel();
      resolver.cancel();
      if (live) beast::get_lowest_layer(live->ws).close();
      live.reset();
      work.reset();
      context.stop();
    });
    thread.join();
  }

  const ServerAddress& Address() const { return address; }

  void Send(uint64_t connectionId, std::string message) {
    asio::post(context, [this, connectionId, message = std::move(message)]() mutable {
      // A message meant for a connection that has since been lost is dropped with it.
      if (!live || live->id != connectionId) return;
      live->unsent.push_back(std::move(message));
      // A size of 1 means that no write is under way. Otherwise the running write goes on to this
      // message when it finishes, since a stream allows just one write at a time.
      if (live->unsent.size() == 1) Write(live);
    });
  }

  std::deque<Happening> Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(happenings, {});
  }

  // Returns at once if something is already queued, and otherwise on the first news or when the
  // time is up. The condition also guards against spurious wakeups.
  void WaitForNews(double seconds) {
    std::unique_lock lock(mutex);
    news.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !happenings.empty(); });
  }

 private:
  // One connection. Each of its operations holds it, so it goes once the last of them has finished.
  struct Link {
    explicit Link(asio::io_context& context, uint64_t id) : ws(context), id(id) {}

    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> unsent;
    const uint64_t id;
    // Set after the handshake; it decides whether a failure is reported as `Lost` or as `Failed`.
    bool isOpen = false;
  };
  using LinkRef = std::shared_ptr<Link>;

  void Tell(Happening happening) {
    const std::scoped_lock lock(mutex);
    happenings.push_back(std::move(happening));
    news.notify_all();
  }

  void Connect() {
    resolver.async_resolve(address.host, address.port,
                           [this](beast::error_code error, const tcp::resolver::results_type& found) {
                             if (error) {
                               Tell({Happening::Failed, 0, error.message()});
                               return ScheduleRetry();
                             }
                             live = std::make_shared<Link>(context, ++count);
                             live->ws.read_message_max(MAX_CLOUD_MESSAGE_BYTES);
                             // One deadline of ten seconds covers both the connecting and the
                             // handshake, but not the lookup before them.
                             beast::get_lowest_layer(live->ws).expires_after(CONNECT_TIMEOUT);
                             beast::get_lowest_layer(live->ws).async_connect(
                                 found, [this, link = live](beast::error_code error, const tcp::endpoint&) {
                                   if (error) return Fail(link, error);
                                   Handshake(link);
                                 });
                           });
  }

  void Handshake(const LinkRef& link) {
    beast::get_lowest_layer(link->ws).socket().set_option(tcp::no_delay(true));
    link->ws.async_handshake(address.host + ':' + address.port, "/", [this, link](beast::error_code error) {
      if (error) return Fail(link, error);
      // The stream's own deadline has to be lifted here, or reads would fail once the ten seconds
      // had passed. The WebSocket layer's timeouts take over from it.
      beast::get_lowest_layer(link->ws).expires_never();
      auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
      timeouts.idle_timeout = SILENCE_TIMEOUT;
      // The library sends a ping after half the idle timeout, here 30 seconds of silence, so a
      // quiet but living connection is kept.
      timeouts.keep_alive_pings = true;
      link->ws.set_option(timeouts);
      link->ws.text(true);
      link->isOpen = true;
      // The wait is reset only after a full handshake, so a server that accepts connections but
      // fails the handshake is still retried ever more slowly.
      retrySeconds = FIRST_RETRY_SECONDS;
      // Told before the first read starts, so that no message can be queued ahead of its
      // connection.
      Tell({Happening::Connected, link->id});
      Read(link);
    });
  }

  void Read(const LinkRef& link) {
    link->ws.async_read(link->buffer, [this, link](beast::error_code error, size_t) {
      if (error) return Fail(link, error);
      Tell({Happening::Message, link->id, beast::buffers_to_string(link->buffer.data())});
      // The text has been copied out by now. Without this the next message would be appended to
      // the old one.
      link->buffer.consume(link->buffer.size());
      Read(link);
    });
  }

  void Write(const LinkRef& link) {
    // The write uses the string in place, so it stays at the front until the write is done.
    // Appending to a deque does not move its elements, so new messages may join meanwhile.
    link->ws.async_write(asio::buffer(link->unsent.front()), [this, link](beast::error_code error, size_t) {
      if (error) return Fail(link, error);
      link->unsent.pop_front();
      if (!link->unsent.empty()) Write(link);
    });
  }

  // Whatever failed, the connection is closed and tried again later.
  void Fail(const LinkRef& link, const beast::error_code& error) {
    // A read and a write can both fail for the same loss. The first clears `live` and the second
    // stops here, so there is one report and one retry.
    if (link != live) return;
    live.reset();
    Tell({link->isOpen ? Happening::Lost : Happening::Failed, link->id, error.message()});
    beast::error_code ignored;
    // Closing makes the operations still pending finish with an error, and they then let go of the
    // link.
    beast::get_lowest_layer(link->ws).socket().close(ignored);
    ScheduleRetry();
  }

  void ScheduleRetry() {
    // Spread out, so that the games of a restarted server do not all come back at the same moment.
    std::uniform_real_distribution<double> spread(0.8, 1.2);
    // The base waits are 0.5, 1, 2 and then 4 seconds. The spread turns the first into 0.4 to 0.6
    // seconds and lets the longest come close to 4.8.
    retry.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(retrySeconds * spread(random))));
    retrySeconds = std::min(retrySeconds * 2, LONGEST_RETRY_SECONDS);
    retry.async_wait([this](beast::error_code error) {
      // A cancelled timer also calls this, with an error, and must not connect.
      if (!error) Connect();
    });
  }

  const ServerAddress address;
  // Declared before the work guard, resolver and timer, which are constructed from it.
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  tcp::resolver resolver;
  asio::steady_timer retry;
  std::minstd_rand random;
  LinkRef live;
  double retrySeconds = FIRST_RETRY_SECONDS;
  uint64_t count = 0;

  // Guards `happenings`, which both threads touch. The link, the retry state and the count are
  // used on the network thread alone, and the address is constant.
  std::mutex mutex;
  std::condition_variable news;
  std::deque<Happening> happenings;
  std::thread thread;
};

WebSocketTransport::WebSocketTransport(ServerAddress address) : network(std::make_unique<Network>(std::move(address))) {
  FrameLoop::Current().Subscribe(FrameStage::Update, *this, [this] { Pump(); });
}

WebSocketTransport::~WebSocketTransport() = default;

void WebSocketTransport::Send(std::string message) {
  // Counted for messages kept for the first connection too, so that `Pump` can wait for their
  // replies.
  if (connected || isFirstAttempt) ++unanswered;
  if (connected) {
    network->Send(connection, std::move(message));
  } else if (isFirstAttempt) {
    early.push_back(std::move(message));
  }
}

void WebSocketTransport::Pump() {
  if (patienceSeconds > 0 && unanswered > 0) network->WaitForNews(patienceSeconds);
  for (Happening& happening : network->Take()) {
    switch (happening.kind) {
      case Happening::Connected:
        connection = happening.connection;
        connected = true;
        isFirstAttempt = false;
        // The kept messages go out before listeners hear of the connection, so they precede
        // whatever a listener sends in response.
        for (std::string& message : std::exchange(early, {})) network->Send(connection, std::move(message));
        onConnected();
        break;
      case Happening::Message:
        if (!connected || happening.connection != connection) break;
        // Every request has one reply, and only a reply has an id.
        if (patienceSeconds > 0 && Json::parse(happening.message, nullptr, false).contains("id")) {
          unanswered = std::max<int64_t>(0, unanswered - 1);
        }
        RunGuarded([&] { onMessage(happening.message); });
        break;
      case Happening::Lost:
        if (connected && happening.connection == connection) {
          connected = false;
          // Replies of a lost connection will not come; a count left standing would make later
          // frames wait for them.
          unanswered = 0;
          onDisconnected();
        }
        break;
      case Happening::Failed:
        // What was sent while the game waited for its first connection is lost with it. The first failure says
        // where the game looked, which may not be where the server is; the tries after it say nothing.
        if (std::exchange(isFirstAttempt, false)) {
          const ServerAddress& address = network->Address();
          // Parsing removed the brackets of an IPv6 host, so they are put back for the log.
          const bool isIpv6 = address.host.find(':') != std::string::npos;
          VortisanLogger::LogWarning("The server at ws://" + (isIpv6 ? '[' + address.host + ']' : address.host) + ':' +
                                     address.port + " cannot be reached (" + happening.message +
                                     "): the game plays offline and tries again");
          early.clear();
          unanswered = 0;
          onDisconnected();
        }
        break;
    }
  }
}

}  // namespace velmora
