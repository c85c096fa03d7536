#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// The server's end of one client's connection. Destroying it closes the connection.
class ICloudConnection {
 public:
  virtual ~ICloudConnection() = default;

  // Handles one request, whatever it holds. Never throws.
  virtual void Receive(std::string_view message) = 0;
};

// A server in this process. It outlives its connections.
class ICloudEndpoint {
 public:
  // Takes the replies and events of one connection. It only queues them, so it may be called at any time while the
  // connection is open, also from inside this or another connection's `Receive`.
  using Deliver = std::function<void(std::string message)>;

  virtual ~ICloudEndpoint() = default;

  virtual std::unique_ptr<ICloudConnection> Connect(Deliver deliver) = 0;
};

}  // namespace velmora
