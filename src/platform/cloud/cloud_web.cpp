/*
 * Sends web addresses to the server through `CloudChannel` and decodes the Base64 body of the
 * reply.
 */
#include "platform/cloud/cloud_web.h"

#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {

Task<std::string> CloudWeb::Get(std::string url) {
  Json result = co_await channel->Request(CloudOps::WEB_GET, {{"url", url}});
  // A missing "data" reads as null here, so it ends in the same error as text that does not
  // decode.
  const auto bytes = result["data"].is_string() ? FromBase64(result["data"].get<std::string>()) : std::nullopt;
  if (!bytes) throw CloudError(CloudErrorCode::Internal, "The download is damaged.");
  co_return *bytes;
}

Task<bool> CloudWeb::CanReach(std::string url) {
  try {
    co_await (url.empty() ? channel->Request(CloudOps::PING, {}) : channel->Request(CloudOps::WEB_GET, {{"url", url}}));
  } catch (const CloudError& error) {
    // A refusal still proves that something answered, so only a lost connection counts as
    // unreachable.
    co_return !error.IsLostConnection();
  }
  co_return true;
}

}  // namespace velmora
