/*
 * Carries a player from a provider's sign-in to a backend account. `SignIn` obtains a platform
 * account, `Accept` decides whether it will do as a credential, and the client then signs in or
 * links with its token. Once the backend has answered, the provider is signed out again and the
 * caller gets the result. Facebook's attempts first pass through an executor that queues them
 * until the social service has started.
 */
#include "game/backend/sign_in/auth_providers.h"

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "game/backend/callbacks.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/cloud/accounts/platform_accounts.h"

namespace velmora {

using VortisanLogger::LogError;

namespace {

// The caller hears the backend's answer whatever becomes of the provider meanwhile.
Task<> AnswerWhenDone(Task<bool> answer, GameCloudAuthProvider::BoolCallback callback) {
  CallIfSet(callback, co_await answer);
}

}  // namespace

void FacebookSafeExecutor::Execute(std::function<void()> action) {
  if (accounts->IsSocialInitialized()) return CallIfSet(action);
  initDeferredActions.push_back(std::move(action));
  // The flag is set by the first queued action, so later ones join the queue without starting the
  // service again.
  if (!std::exchange(didCallInit, true)) StartService();
}

Task<> FacebookSafeExecutor::StartService() {
  co_await accounts->InitializeSocial();
  VortisanStatisticsCollector::Current().facebook.isInitialized = true;
  // The queue is emptied before the loop runs, so the actions are walked in a list that nothing
  // else can change.
  for (const auto& action : std::exchange(initDeferredActions, {})) CallIfSet(action);
  ErrorReportWrapper::Breadcrumb("Facebook initialized!");
}

bool GameCloudAuthProvider::IsAuthenticated() const { return accounts->CurrentAccount(providerId).has_value(); }

// Asks the backend client, not the platform's service: the link outlasts the provider's session,
// which ends after each attempt.
bool GameCloudAuthProvider::IsAccountLinkedToProvider() const { return client->IsUserLoggedInWithProvider(providerId); }

void GameCloudAuthProvider::SignOut() { accounts->SignOut(providerId); }

void GameCloudAuthProvider::ConnectToFirebaseAccount(BoolCallback callback) {
  const std::optional<PlatformAccount> account = accounts->CurrentAccount(providerId);
  if (!account) OnNotSignedIn();
  if (!account || !Accept(*account)) return CallIfSet(callback, false);

  AfterConnecting(client->AuthenticateWithCloudProvider({providerId, account->token}), this, std::move(callback));
}

// Static and given a weak reference, because the provider may be destroyed during the wait.
// Signing out comes before the callback, so the caller already finds the provider left.
Task<> GameCloudAuthProvider::AfterConnecting(Task<bool> connecting, Weak<GameCloudAuthProvider> self,
                                              BoolCallback callback) {
  const bool success = co_await connecting;
  if (self) self->SignOut();
  CallIfSet(callback, success);
}

void GameCloudAuthProvider::UnlinkFirebaseAccount(BoolCallback callback) {
  if (!IsAccountLinkedToProvider()) return;
  AnswerWhenDone(client->UnlinkCloudProvider(providerId), std::move(callback));
}

Task<> GameCloudAuthProvider::Authenticate(BoolCallback callback) {
  const Expected<> signedIn = co_await accounts->SignIn(providerId);
  // From here the connecting step owns the callback, so this path must not call it as well.
  if (signedIn) co_return ConnectToFirebaseAccount(callback);
  OnSignInFailed(signedIn.Error());
  CallIfSet(callback, false);
}

void GameCloudAuthProvider::OnNotSignedIn() {
  LogError("Tried to connect to Firebase but user isn't logged in or firebase credential isn't set correctly");
}

void GameCloudAuthProvider::OnSignInFailed(const std::string& error) {
  VortisanLogger::LogWarning("Could not sign in with " + providerId + ": " + error);
}

bool GameCloudAuthProvider::Accept(const PlatformAccount& account) { return !account.token.empty(); }

void GameFacebookAuthProvider::SignIn(BoolCallback callback) {
  // The action may wait in the queue for the service, hence the weak reference. If the provider is
  // gone by then, the callback is not called.
  executor->Execute([self = Weak<GameFacebookAuthProvider>(this), callback] {
    if (self) self->Authenticate(callback);
  });
}

void GameFacebookAuthProvider::OnSignInFailed(const std::string& error) {
  LogError("Failed connecting to facebook: " + error);
}

bool GameFacebookAuthProvider::Accept(const PlatformAccount& account) {
  ErrorReportWrapper::Breadcrumb("Login to facebook successful!");
  if (account.token.empty()) {
    LogError("Could not connect to facebook, no token found");
    return false;
  }
  // Reached only with a token, so a refused account leaves the client's Facebook id as it was.
  client->SetFacebookId(account.userId);
  return true;
}

// `AfterConnecting` calls this override too, so the stored user id is also cleared after an
// attempt that reached the backend.
void GameSignInAppleAuthProvider::SignOut() {
  GameCloudAuthProvider::SignOut();
  SignInPreferences::SetText(SignInPreferences::APPLE_USER_ID_KEY, "");
}

void GameSignInAppleAuthProvider::OnSignInFailed(const std::string& error) {
  LogError("SignInApple - credential state:" + error);
}

void GameSignInAppleAuthProvider::OnNotSignedIn() {
  LogError("Tried to sign in with Apple but user isn't authenticated");
}

bool GameSignInAppleAuthProvider::Accept(const PlatformAccount& account) {
  SignInPreferences::SetText(SignInPreferences::APPLE_USER_ID_KEY, account.userId);
  if (account.token.empty()) {
    LogError("Tried to sign in with Apple but no id token");
  } else if (account.userId.empty()) {
    LogError("Tried to sign in with Apple but no userid");
  }
  // Both parts are required: a token with an empty user id is refused. With both empty, only the
  // missing token is logged.
  return !account.token.empty() && !account.userId.empty();
}

}  // namespace velmora
