/*
 * Bridges the callback form of a remote call to an awaitable one, and holds the helpers with which
 * `ReadReply` words and grades failures.
 */
#include "game/backend/gateway/i_backend_services.h"

#include "core/log/vortisan_logger.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

Task<BackendResult<std::string>> IBackendServices::FetchReplyText(std::string funcName, FunctionParams paramsToSend,
                                                                  bool isAdminFunction, bool loginRequired) {
  const TaskCompletionSource<BackendResult<std::string>> outcome;
  // The failure carries the mode `None` because `ReadReply` chooses the final one through
  // `ReportFailure`; reporting here as well would double it.
  ExecuteRemoteFunctionWithData(
      std::move(funcName), std::move(paramsToSend),
      [outcome](const Json& reply) { outcome.SetResult(ToJsonText(reply)); },
      [outcome](const ErrorData& error) { outcome.SetResult({error, ResultErrorReportMode::None}); }, isAdminFunction,
      loginRequired);
  return outcome.GetTask();
}

// Works on its own copy of the error: for "f" and the message "timeout" it gives "f() - timeout",
// with the codes and the connection flag kept.
ErrorData IBackendServices::NamingFunction(const std::string& funcName, ErrorData error) {
  error.message = funcName + "() - " + error.message;
  return error;
}

ResultErrorReportMode IBackendServices::ReportFailure(const ErrorData& error) {
  if (!error.isLostConnection) return ResultErrorReportMode::Error;
  VortisanLogger::LogWarning(error.ToString());
  return ResultErrorReportMode::None;
}

ErrorData IBackendServices::WrongReplyType(std::string_view typeName) {
  return {"Invalid returned type, should be " + std::string(typeName)};
}

}  // namespace velmora
