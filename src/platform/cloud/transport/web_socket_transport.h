#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/tracked.h"
#include "platform/cloud/transport/i_cloud_transport.h"

namespace velmora {

// Where a server listens, from an address written ws://HOST:PORT.
struct ServerAddress {
  std::string host;
  std::string port;

  // Empty for anything else.
  static std::optional<ServerAddress> Parse(std::string_view text);
};

// The transport to a server over the network. It connects on a thread of its own and, after a failure or a loss, again
// and again, waiting longer each time up to four seconds, so that every screen finds the server again within moments of
// its return, the arena as soon as the chat; while it is away the client is offline. Until its first
// attempt has succeeded or failed it counts as connected and keeps what is sent, so that a game that has just started
// waits for the server instead of finding itself offline. What arrives is handed over on the frame loop, in order.
class WebSocketTransport final : public ICloudTransport, public Tracked {
 public:
  static constexpr double FIRST_RETRY_SECONDS = 0.5;
  static constexpr double LONGEST_RETRY_SECONDS = 4;

  explicit WebSocketTransport(ServerAddress address);
  ~WebSocketTransport() override;

  bool IsConnected() const override { return connected || isFirstAttempt; }
  void Send(std::string message) override;

  // Each frame waits up to that many real seconds while a request is unanswered: for the driver, which runs frames as
  // fast as it can, so that the game's seconds do not run out before a reply that takes real time.
  void AwaitReplies(double seconds) { patienceSeconds = seconds; }

 private:
  class Network;

  void Pump();

  std::unique_ptr<Network> network;
  // The connection that the client was last told of.
  uint64_t connection = 0;
  std::vector<std::string> early;
  double patienceSeconds = 0;
  int64_t unanswered = 0;
  bool connected = false;
  bool isFirstAttempt = true;
};

}  // namespace velmora
