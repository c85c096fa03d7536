/*
 * Holds the remote functions by their prefixed names and runs them for signed-in users. A call
 * finds its function, takes from the user's pace, and only then runs. Functions have to be added
 * before they are paced, and all paces made before they are counted in a shared store.
 */
#include "server/functions/function_registry.h"

#include <nlohmann/json.hpp>

#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/data/consts/system_consts.h"

namespace velmora::server {

void Refuse(int32_t code, const std::string& message, int32_t funcResult) {
  throw CloudError(CloudErrorCode::FunctionFailed, ToJson(ErrorData{message, code, funcResult}));
}

FunctionRegistry::FunctionRegistry(TreeStore& tree, Operations& operations) : tree(tree) {
  operations[CloudOps::CALL_FUNCTION] = {Audience::SignedIn, std::bind_front(&FunctionRegistry::Call, this)};
}

void FunctionRegistry::Add(const std::string& name, Function function) {
  // A name added again replaces the function but keeps its pace.
  functions[GameConsts::System::Server::FUNCTIONS_PREFIX + name].function = std::move(function);
}

void FunctionRegistry::Pace(const std::string& name, int32_t burst, int64_t intervalMs) {
  // Throws std::out_of_range for a name that was not added.
  functions.at(GameConsts::System::Server::FUNCTIONS_PREFIX + name).paces = Paces(burst, intervalMs);
}

Paces& FunctionRegistry::PaceOfItsOwn(const std::string& name, int32_t burst, int64_t intervalMs) {
  // A known name gets the pace already made; the new numbers are then ignored.
  return ownPaces.try_emplace(name, burst, intervalMs).first->second;
}

void FunctionRegistry::CountPacesIn(Store& store) {
  for (auto& [name, function] : functions) function.paces.CountIn(store, name);
  for (auto& [name, paces] : ownPaces) paces.CountIn(store, name);
}

Json FunctionRegistry::Call(const Request& request) {
  const auto function = functions.find(request.args.Text("name"));
  // As for any call of a name that the server does not know: the game may be newer than its server.
  if (function == functions.end()) throw CloudError(CloudErrorCode::NotFound, "There is no such function.");
  // Taken before the function reads its parameters, so a call with bad ones counts too.
  if (!function->second.paces.Take(request.caller.userId, request.now)) {
    Refuse(ErrorCodes::General::PermissionDenied, TOO_FAST_MESSAGE);
  }
  const FunctionCall call{request.caller.userId, request.args.Object("data"), tree, request.now};
  try {
    return {{"data", function->second.function(call)}};
  } catch (const CloudError& error) {
    // Other errors, such as one from `Refuse`, pass on unchanged.
    if (error.code == CloudErrorCode::InvalidRequest) Refuse(ErrorCodes::General::MissingParam, error.what());
    throw;
  }
}

}  // namespace velmora::server
