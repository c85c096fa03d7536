#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

class IFirebaseManager;
class IPlatformAccounts;
struct PlatformAccount;

// Holds back whatever uses the social network until its service has started.
class FacebookSafeExecutor final : public Tracked {
 public:
  void Initialize() { Execute(nullptr); }
  void Execute(std::function<void()> action);

 private:
  Task<> StartService();

  Inject<IPlatformAccounts> accounts;
  std::vector<std::function<void()>> initDeferredActions;
  bool didCallInit = false;
};

// Gets a credential from a provider, and with it signs in to the backend or links the present account.
class GameCloudAuthProvider : public Tracked {
 public:
  using BoolCallback = std::function<void(bool success)>;

  // With the provider, which is left again after each attempt.
  bool IsAuthenticated() const;
  bool IsAccountLinkedToProvider() const;

  virtual void SignIn(BoolCallback callback) { Authenticate(std::move(callback)); }
  virtual void SignOut();
  void ConnectToFirebaseAccount(BoolCallback callback);
  // Does nothing, and does not call back, unless the provider is linked.
  void UnlinkFirebaseAccount(BoolCallback callback);

 protected:
  explicit GameCloudAuthProvider(std::string providerId) : providerId(std::move(providerId)) {}

  Task<> Authenticate(BoolCallback callback);
  // The provider is left whichever way the backend answered, as long as it is there; the caller hears in any case.
  static Task<> AfterConnecting(Task<bool> connecting, Weak<GameCloudAuthProvider> self, BoolCallback callback);
  virtual void OnSignInFailed(const std::string& error);
  // Told when asked to connect with no account of the platform's service.
  virtual void OnNotSignedIn();
  // Whether the account will do as a credential.
  virtual bool Accept(const PlatformAccount& account);

  Inject<IFirebaseManager> client;

 private:
  Inject<IPlatformAccounts> accounts;
  std::string providerId;
};

class GameFacebookAuthProvider final : public GameCloudAuthProvider {
 public:
  GameFacebookAuthProvider() : GameCloudAuthProvider(AuthProviderIds::SOCIAL) {}

  void SignIn(BoolCallback callback) override;

 private:
  void OnSignInFailed(const std::string& error) override;
  bool Accept(const PlatformAccount& account) override;

  Inject<FacebookSafeExecutor> executor;
};

class GameGooglePlayAuthProvider final : public GameCloudAuthProvider {
 public:
  GameGooglePlayAuthProvider() : GameCloudAuthProvider(AuthProviderIds::ANDROID_GAMES) {}
};

class GameGameCenterAuthProvider final : public GameCloudAuthProvider {
 public:
  GameGameCenterAuthProvider() : GameCloudAuthProvider(AuthProviderIds::IOS_GAMES) {}
};

class GameSignInAppleAuthProvider final : public GameCloudAuthProvider {
 public:
  GameSignInAppleAuthProvider() : GameCloudAuthProvider(AuthProviderIds::OPEN_ID) {}

  void SignOut() override;

 private:
  void OnSignInFailed(const std::string& error) override;
  void OnNotSignedIn() override;
  bool Accept(const PlatformAccount& account) override;
};

}  // namespace velmora
