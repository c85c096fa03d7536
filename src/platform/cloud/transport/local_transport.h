#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/ownership/ref.h"
#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "platform/cloud/transport/i_cloud_transport.h"

namespace velmora {

class FrameLoop;

// The transport to a server in this process. The server sees a request at once; what it sends arrives on a later
// frame.
class LocalTransport final : public ICloudTransport, public Tracked {
 public:
  // Without a server the transport stays disconnected.
  explicit LocalTransport(Ref<ICloudEndpoint> endpoint = nullptr);

  bool IsConnected() const override { return connection != nullptr; }
  void Send(std::string message) override;

  // Both close the connection at once, and open a new one in the next frame.
  void SetEndpoint(Ref<ICloudEndpoint> newEndpoint);
  void SetOnline(bool isOnline);
  // Real seconds that each message from the server takes.
  void SetDelay(double seconds) { delaySeconds = seconds; }
  // Requests for which this holds never reach the server. An empty function loses none.
  void LoseRequests(std::function<bool(const std::string& request)> shouldLose) { isLost = std::move(shouldLose); }

 private:
  struct Arrival {
    std::string message;
    int64_t sentInFrame;
    double dueTime;
  };

  void Open();
  void Close();
  void Pump();

  Ref<ICloudEndpoint> endpoint;
  std::deque<Arrival> arrivals;
  std::unique_ptr<ICloudConnection> connection;
  std::function<bool(const std::string&)> isLost;
  FrameLoop& loop;
  double delaySeconds = 0;
  bool online = true;
  bool mustAnnounceLoss = false;
};

}  // namespace velmora
