#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/results/expected.h"
#include "platform/cloud/json.h"

namespace velmora {

// The server's end of one client's connection. Destroying it closes the connection.
class ICloudConnection {
 public:
  virtual ~ICloudConnection() = default;

  // Handles one request, whatever it holds, as `ParseCloudMessage` read it. Never throws. Its sender reads the text,
  // so that a server of many connections reads theirs side by side, on the threads of its network.
  virtual void Receive(Expected<Json> message) = 0;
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
