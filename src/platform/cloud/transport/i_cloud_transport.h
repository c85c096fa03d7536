#pragma once

#include <string>

#include "core/ownership/event.h"

namespace velmora {

// Carries JSON messages to the server and back. Its events are raised from the frame loop, never from inside `Send`.
class ICloudTransport {
 public:
  virtual ~ICloudTransport() = default;

  virtual bool IsConnected() const = 0;
  // The message is dropped while there is no connection.
  virtual void Send(std::string message) = 0;

  Event<const std::string&> onMessage;
  // Whatever was under way is lost, and the server has forgotten the connection's listeners.
  Event<> onDisconnected;
  Event<> onConnected;
};

}  // namespace velmora
