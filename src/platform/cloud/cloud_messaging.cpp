/*
 * Turns channel events that carry a push into notifications for the game, and registers for a push
 * token on request.
 */
#include "platform/cloud/cloud_messaging.h"

#include <nlohmann/json.hpp>

#include "core/log/vortisan_logger.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {

void CloudMessaging::Initialize() { channel->onEvent.Add(this, &CloudMessaging::OnEvent); }

Task<> CloudMessaging::RequestToken() {
  try {
    Json result = co_await channel->Request(CloudOps::REGISTER_PUSH, {});
    if (result["token"].is_string()) onTokenReceived(result["token"].get<std::string>());
  } catch (const CloudError& error) {
    VortisanLogger::LogWarning(std::string("No push token: ") + error.what());
  }
}

void CloudMessaging::OnEvent(const Json& event) {
  const auto push = event.find("push");
  if (push == event.end()) return;
  std::optional<PushNotification> notification;
  // A push that is empty or not an object is still announced, with no notification; a missing
  // title or body becomes empty text.
  if (push->is_object() && !push->empty()) notification = {push->value("title", ""), push->value("body", "")};
  onMessageReceived(notification);
}

}  // namespace velmora
