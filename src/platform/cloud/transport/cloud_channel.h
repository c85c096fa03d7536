#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

class ICloudTransport;

// Pairs requests with their replies, for all the services of the cloud client.
class CloudChannel final : public IInitializable, public Tracked {
 public:
  static constexpr double REQUEST_TIMEOUT_SECONDS = 30;

  CloudChannel();
  ~CloudChannel() override;
  void Initialize() override;

  // The reply's result, or a `CloudError`; either way on a later frame.
  Task<Json> Request(std::string_view op, const Json& args);
  // For a request whose outcome nobody needs.
  void Notify(std::string_view op, const Json& args);

  // Empty while nobody is signed in.
  void SetToken(std::string newToken);
  bool HasToken() const { return !token.empty(); }

  // A message that answers no request.
  Event<const Json&> onEvent;
  // The connection or the user is a new one, so listeners have to be attached again.
  Event<> onSessionChanged;
  // The connection to the server is gone; what was waiting for an answer has failed.
  Event<> onConnectionLost;
  // The server does not know the present token.
  Event<> onTokenRejected;

 private:
  struct Pending;

  std::string Compose(int64_t id, std::string_view op, const Json& args) const;
  void OnMessage(const std::string& text);
  void OnReply(int64_t id, Json& reply);
  void OnDisconnected();
  void ExpireRequests();

  Inject<ICloudTransport> transport;
  std::map<int64_t, std::unique_ptr<Pending>> pending;
  std::string token;
  int64_t lastId = 0;
};

// The `error` member of a reply or an event.
CloudError ReadCloudError(const Json& error);

}  // namespace velmora
