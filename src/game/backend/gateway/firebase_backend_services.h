/*
 * Declares the gateway over cloud functions, which also holds the signed-in user's id and a
 * one-time id to impersonate. The ids affect a call only through `GetFunctionParamsDict`, not when
 * it is sent.
 */
#pragma once

#include <string>

#include "core/di/inject.h"
#include "game/backend/gateway/i_backend_services.h"

namespace velmora {

class IFirebaseStateProvider;
class IInternetConnectionManager;

class FirebaseBackendServices final : public IBackendServices, public Tracked {
 public:
  std::string UserId() const override { return userId; }
  void SetUserId(std::string id) override { userId = std::move(id); }
  std::string ImpersonateId() const override { return impersonateId; }
  void SetImpersonateId(std::string id) override { impersonateId = std::move(id); }

  // Not a plain getter: in a development build it uses up `impersonateId`, even if the parameters
  // are never sent.
  FunctionParams GetFunctionParamsDict() override;
  using IBackendServices::ExecuteRemoteFunctionWithData;
  // The `using` above keeps the base's typed template visible, which this override would otherwise
  // hide.
  Task<> ExecuteRemoteFunctionWithData(std::string funcName, FunctionParams paramsToSend, ReplyCallback onSuccess,
                                       ErrorDataCallback onFailure, bool isAdminFunction = false,
                                       bool loginRequired = true) override;

 private:
  Inject<IInternetConnectionManager> internetConnectionManager;
  Inject<IFirebaseStateProvider> firebaseStateProvider;
  Inject<CloudFunctions> functions;
  std::string userId;
  std::string impersonateId;
};

}  // namespace velmora
