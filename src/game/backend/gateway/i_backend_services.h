#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/async/task.h"
#include "core/json/archive.h"
#include "game/backend/gateway/error_data.h"
#include "platform/cloud/cloud_functions.h"

namespace velmora {

// The gateway that every call of a remote function passes.
class IBackendServices {
 public:
  using ReplyCallback = std::function<void(const Json& reply)>;

  virtual ~IBackendServices() = default;

  // Empty while nobody is signed in.
  virtual std::string UserId() const = 0;
  virtual void SetUserId(std::string userId) = 0;
  // A development build puts this into the next parameters in place of the user id, once.
  virtual std::string ImpersonateId() const = 0;
  virtual void SetImpersonateId(std::string userId) = 0;
  bool IsAuthenticated() const { return !UserId().empty(); }

  // The parameters that every call starts from.
  virtual FunctionParams GetFunctionParamsDict() = 0;

  // Waits until the backend client is usable and, with `loginRequired`, has logged in; if that takes a minute, the
  // call fails as it does offline. Either callback may be empty.
  virtual Task<> ExecuteRemoteFunctionWithData(std::string funcName, FunctionParams paramsToSend,
                                               ReplyCallback onSuccess, ErrorDataCallback onFailure,
                                               bool isAdminFunction = false, bool loginRequired = true) = 0;

  // The same, with the reply read as a record, a list, a text or a bool. A failure is logged.
  template <class TValue>
  Task<BackendResult<TValue>> ExecuteRemoteFunctionWithData(std::string funcName, FunctionParams paramsToSend,
                                                            bool isAdminFunction = false, bool loginRequired = true) {
    return ReadReply<TValue>(funcName,
                             FetchReplyText(funcName, std::move(paramsToSend), isAdminFunction, loginRequired));
  }

 private:
  Task<BackendResult<std::string>> FetchReplyText(std::string funcName, FunctionParams paramsToSend,
                                                  bool isAdminFunction, bool loginRequired);
  static ErrorData NamingFunction(const std::string& funcName, ErrorData error);
  // How the result reports the failure of a call: a lost connection is logged here as a warning, and not again.
  static ResultErrorReportMode ReportFailure(const ErrorData& error);
  static ErrorData WrongReplyType(std::string_view typeName);

  template <class TValue>
  static Task<BackendResult<TValue>> ReadReply(std::string funcName, Task<BackendResult<std::string>> call) {
    using Outcome = BackendResult<TValue>;
    constexpr bool isText = std::is_same_v<TValue, std::string>;
    const BackendResult<std::string> reply = co_await call;
    if (!reply.IsOk()) {
      ErrorData error = NamingFunction(funcName, reply.Error());
      co_return Outcome(error, ReportFailure(error));
    }

    Expected<TValue> value = FromJson<TValue>(reply.Value());
    if (reply.Value() == "null" || (!value && (isText || std::is_same_v<TValue, bool>))) {
      co_return Outcome(WrongReplyType(isText ? "String" : TypeOf<TValue>()->name),
                        ResultErrorReportMode::UserReportedError);
    }
    if (value) co_return Outcome(std::move(*value));
    co_return Outcome(NamingFunction(funcName, {"Deserialization failure: " + value.Error()}),
                      ResultErrorReportMode::Error);
  }
};

}  // namespace velmora
