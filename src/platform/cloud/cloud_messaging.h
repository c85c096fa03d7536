#pragma once

#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "platform/cloud/json.h"

namespace velmora {

class CloudChannel;

struct PushNotification {
  std::string title;
  std::string body;
};

// Push messages that arrive while the game runs.
class CloudMessaging final : public IInitializable, public Tracked {
 public:
  void Initialize() override;

  // Raises `onTokenReceived` when the server answers; a failure is only logged.
  Task<> RequestToken();

  Event<const std::string&> onTokenReceived;
  // Empty for a message with nothing to show.
  Event<const std::optional<PushNotification>&> onMessageReceived;

 private:
  void OnEvent(const Json& event);

  Inject<CloudChannel> channel;
};

}  // namespace velmora
