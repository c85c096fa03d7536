/*
 * Runs remote functions for the game and builds the parameters they start from. A call waits for
 * the backend, checks the connection, sends the request and then runs one of its two callbacks.
 * Along the way it raises the call counter and one of three outcome counters: no connection,
 * success or failure.
 */
#include "game/backend/gateway/firebase_backend_services.h"

#include <nlohmann/json.hpp>

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "game/backend/callbacks.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/connection/wait_for_backend.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/data/consts/system_consts.h"
#include "platform/device/device_info.h"
#include "platform/settings.h"

namespace velmora {

FunctionParams FirebaseBackendServices::GetFunctionParamsDict() {
  namespace Params = ServerContract::Params::Common;
  FunctionParams params = {{Params::APP_VERSION, BuildInfo::APP_VERSION},
                           {Params::BUILD_NUMBER, BuildInfo::BUILD_VERSION},
                           {Params::PLATFORM, DeviceInfo::PLATFORM}};
  if (Settings::GetBool("developmentBuild")) {
    // `std::exchange` empties `impersonateId` as it reads it. With the user id "u1" and the
    // impersonated id "u2", the first parameters carry "u2" and the next ones "u1".
    params[Params::DEV_USER_ID] = impersonateId.empty() ? userId : std::exchange(impersonateId, {});
  }
  return params;
}

Task<> FirebaseBackendServices::ExecuteRemoteFunctionWithData(std::string funcName, FunctionParams paramsToSend,
                                                              ReplyCallback onSuccess, ErrorDataCallback onFailure,
                                                              bool isAdminFunction, bool loginRequired) {
  // An admin function never waits for the login, even though `loginRequired` is true by default.
  const bool needsLogin = loginRequired && !isAdminFunction;
  const bool isReady = co_await WaitForBackend([&] {
    return firebaseStateProvider->IsDependencyCheckOk() && (!needsLogin || firebaseStateProvider->IsLoggedIn());
  });

  VortisanStatisticsCollector& statistics = VortisanStatisticsCollector::Current();
  ++statistics.firebase.functionCallCount;
  // A wait that ran out and a missing connection end alike, before any request is sent. The call
  // has already been counted, so `functionCallCount` includes these too.
  if (!isReady || !internetConnectionManager->IsConnectedToInternet()) {
    ++statistics.firebase.functionFailNoInternetConnectionCount;
    CallIfSet(onFailure, ErrorData{.message = CONNECTION_ISSUE_MESSAGE, .isLostConnection = true});
    co_return;
  }

  const std::string name = GameConsts::System::Server::FUNCTIONS_PREFIX + funcName;
  const double startTime = FrameLoop::Current().RealTime();
  statistics.performance.BeginFunctionCall(name);
  Json reply;
  // Kept outside the `try` so that the statistics are closed once for both outcomes, and so that
  // an exception thrown by `onSuccess` is not taken for a failed call.
  std::optional<std::string> failure;
  bool isLostConnection = false;
  try {
    reply = co_await functions->Call(name, std::move(paramsToSend));
  } catch (const std::exception& error) {
    failure = error.what();
    isLostConnection = IsLostConnection(error);
  }
  statistics.performance.EndFunctionCall(name, !failure);

  if (!failure) {
    ++statistics.firebase.functionSuccessCount;
    CallIfSet(onSuccess, reply);
    co_return;
  }
  ++statistics.firebase.functionFailCount;
  internetConnectionManager->RefreshConnectionStatusIfNeeded(true);
  // `RealTime` is in seconds: a call from 12.5 to 12.75 is logged as 250 ms.
  const double elapsedMs = (FrameLoop::Current().RealTime() - startTime) * 1000;
  VortisanLogger::LogWarning(Format("{0}- Failure: {1} took: {2}ms", funcName, *failure, elapsedMs));
  // The exception text may itself be a JSON error record. If it does not parse, the whole text
  // becomes the message and the code stays 0.
  ErrorData error = FromJson<ErrorData>(*failure).ValueOr({*failure});
  // Must follow the parsing, which builds a new record with this flag false.
  error.isLostConnection = isLostConnection;
  CallIfSet(onFailure, error);
}

}  // namespace velmora
