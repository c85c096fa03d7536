/*
 * Calls a server function by name, turning typed parameters into JSON and unwrapping the reply.
 */
#include "platform/cloud/cloud_functions.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {

Task<Json> CloudFunctions::Call(std::string name, FunctionParams params) {
  // Starts as an object, so a call without parameters sends {} and not null.
  Json data = Json::object();
  for (const auto& [key, value] : params) data[key] = std::visit([](const auto& held) { return Json(held); }, value);
  Json result = co_await channel->Request(CloudOps::CALL_FUNCTION, {{"name", name}, {"data", data}});
  co_return std::move(result["data"]);
}

}  // namespace velmora
