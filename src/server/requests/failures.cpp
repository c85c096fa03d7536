#include "server/requests/failures.h"

#include <nlohmann/json.hpp>

#include "core/log/vortisan_logger.h"
#include "server/requests/arguments.h"
#include "server/store/store.h"

namespace velmora::server {

Json DescribeFailure(const std::exception& failure) {
  if (const auto* refusal = dynamic_cast<const CloudError*>(&failure)) {
    return {{"code", ToWireName(refusal->code)}, {"message", refusal->what()}};
  }
  VortisanLogger::LogError(std::string("The server failed: ") + failure.what());
  // Its players hear that the server is in trouble, as they would that it is away, and try again later.
  if (dynamic_cast<const StoreTrouble*>(&failure)) {
    return {{"code", ToWireName(CloudErrorCode::Unavailable)}, {"message", "The server is in trouble."}};
  }
  return {{"code", ToWireName(CloudErrorCode::Internal)}, {"message", "Something went wrong on the server."}};
}

std::string ToMessage(const Json& message) {
  std::string text = ToJsonText(message);
  if (text.size() > MAX_CLOUD_MESSAGE_BYTES) RejectRequest("The answer is too large.");
  return text;
}

}  // namespace velmora::server
