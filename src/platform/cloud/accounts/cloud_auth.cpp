/*
 * Keeps the device's cloud session, a token and a user, which is read from a JSON file at start
 * and handed to the channel. Signing in asks the server for a new session, while linking,
 * unlinking and reloading only refresh the user of the current one. Sign-ins, sign-outs and a
 * token that the channel reports as rejected go through `SetSession`, which updates the file, the
 * channel and the listeners.
 */
#include "platform/cloud/accounts/cloud_auth.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/cloud/transport/cloud_channel.h"
#include "platform/folders.h"
#include "platform/json_file.h"

namespace velmora {
namespace {

struct Session {
  std::string token;
  CloudUser user;

  bool IsValid() const { return !token.empty() && !user.id.empty(); }
  void Fields(Archive& a) {
    a("token", token);
    a("user", user);
  }
};

std::filesystem::path SessionPath() { return Folders::Data() / "cloud_session.json"; }

Json CredentialArgs(const AuthCredential& credential) {
  return {{"credential", {{"provider", credential.provider}, {"token", credential.token}}}};
}

// Demands only a user, since `ChangeUser` takes nothing else from its reply; `StartSession` checks
// for the token itself.
Session ReadSession(const Json& result) {
  const Expected<Session> session = FromJson<Session>(ToJsonText(result));
  if (!session || session->user.id.empty()) throw CloudError(CloudErrorCode::Internal, "The reply names no user.");
  return *session;
}

}  // namespace

bool CloudUser::HasProvider(std::string_view providerId) const {
  return std::find(providers.begin(), providers.end(), providerId) != providers.end();
}

void CloudUser::Fields(Archive& a) {
  a("id", id);
  a("providers", providers);
}

void CloudAuth::Initialize() {
  channel->onTokenRejected.Add(this, &CloudAuth::ForgetUser);
  Session session;
  lostSavedSession = ReadJsonFile(SessionPath(), session) == JsonFileState::Damaged;
  // A session saved by a sign-out has empty fields and stops here, so the device starts without a
  // user.
  if (!session.IsValid()) return;
  token = session.token;
  user = session.user;
  channel->SetToken(token);
}

Task<> CloudAuth::SignInAnonymously() { return user ? Task<>() : StartSession(CloudOps::SIGN_IN_ANONYMOUSLY, {}); }

Task<> CloudAuth::SignIn(AuthCredential credential) {
  return StartSession(CloudOps::SIGN_IN, CredentialArgs(credential));
}

Task<> CloudAuth::Link(AuthCredential credential) { return ChangeUser(CloudOps::LINK, CredentialArgs(credential)); }

Task<> CloudAuth::Unlink(std::string providerId) { return ChangeUser(CloudOps::UNLINK, {{"provider", providerId}}); }

Task<> CloudAuth::Reload() { return ChangeUser(CloudOps::USER, {}); }

void CloudAuth::SignOut() {
  if (!user) return;
  // Sent before `ForgetUser` empties the channel's token.
  channel->Notify(CloudOps::SIGN_OUT, {});
  ForgetUser();
}

Task<> CloudAuth::StartSession(std::string op, Json args) {
  const Session session = ReadSession(co_await channel->Request(op, args));
  if (!session.IsValid()) throw CloudError(CloudErrorCode::Internal, "The reply has no token.");
  SetSession(session.token, session.user);
}

Task<> CloudAuth::ChangeUser(std::string op, Json args) {
  const CloudUser changed = ReadSession(co_await channel->Request(op, args)).user;
  // Somebody may have signed out, or in as another user, during the request; the late reply must
  // not overwrite that.
  if (!user || user->id != changed.id) co_return;
  user = changed;
  Remember();
}

void CloudAuth::SetSession(std::string newToken, std::optional<CloudUser> newUser) {
  token = std::move(newToken);
  user = std::move(newUser);
  if (user) lostSavedSession = false;
  Remember();
  // The channel gets the new token before the handlers run, so that requests they make belong to
  // the new session.
  channel->SetToken(token);
  onStateChanged();
}

void CloudAuth::ForgetUser() { SetSession({}, std::nullopt); }

void CloudAuth::Remember() const { WriteJsonFile(SessionPath(), Session{token, user.value_or(CloudUser())}); }

}  // namespace velmora
