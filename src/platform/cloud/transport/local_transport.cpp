/*
 * Hands each outgoing message straight to a server object in the same process and queues what that
 * server delivers until the frame loop pumps it out. A connection is opened by the constructor or
 * the pump and closed by the setters, which merely flag the loss so that its event is raised from
 * the pump.
 */
#include "platform/cloud/transport/local_transport.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/async/frame_loop.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

LocalTransport::LocalTransport(Ref<ICloudEndpoint> endpoint)
    : endpoint(std::move(endpoint)), loop(FrameLoop::Current()) {
  loop.Subscribe(FrameStage::Update, *this, [this] { Pump(); });
  if (this->endpoint) Open();
}

void LocalTransport::Send(std::string message) {
  if (connection && !(isLost && isLost(message))) connection->Receive(ParseCloudMessage(message));
}

void LocalTransport::SetEndpoint(Ref<ICloudEndpoint> newEndpoint) {
  Close();
  endpoint = std::move(newEndpoint);
}

void LocalTransport::SetOnline(bool isOnline) {
  online = isOnline;
  if (!online) Close();
}

void LocalTransport::Open() {
  connection = endpoint->Connect([this](std::string message) {
    arrivals.push_back({std::move(message), loop.FrameCount(), loop.RealTime() + delaySeconds});
  });
}

void LocalTransport::Close() {
  if (!connection) return;
  connection.reset();
  arrivals.clear();
  mustAnnounceLoss = true;
}

void LocalTransport::Pump() {
  // The loss goes out before a new connection is opened, so listeners hear of the old one's end
  // first.
  if (std::exchange(mustAnnounceLoss, false)) onDisconnected();
  if (online && endpoint && !connection) {
    Open();
    onConnected();
  }
  // A message delivered in frame 10 without delay waits for frame 11, although it is already due.
  // The loop stops at the first message that is not ready, which keeps the order of sending.
  while (!arrivals.empty() && arrivals.front().sentInFrame < loop.FrameCount() &&
         arrivals.front().dueTime <= loop.RealTime()) {
    const std::string message = std::move(arrivals.front().message);
    arrivals.pop_front();
    RunGuarded([&] { onMessage(message); });
  }
}

}  // namespace velmora
