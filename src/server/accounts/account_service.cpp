#include "server/accounts/account_service.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "server/requests/ledger.h"
#include "server/store/store.h"

namespace velmora::server {
namespace {

constexpr size_t USER_ID_BYTES = 14;
constexpr size_t TOKEN_BYTES = 32;
// Past this many, the sessions known are forgotten and found again as their players come back.
constexpr size_t MOST_KNOWN_SESSIONS = 200'000;
constexpr std::string_view PROVIDERS[] = {AuthProviderIds::SOCIAL, AuthProviderIds::ANDROID_GAMES,
                                          AuthProviderIds::IOS_GAMES, AuthProviderIds::OPEN_ID};

std::string ToHex(std::span<const unsigned char> bytes) {
  std::string text(bytes.size() * 2, '0');
  sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
  return text;
}

std::string RandomHex(size_t byteCount) {
  std::vector<unsigned char> bytes(byteCount);
  randombytes_buf(bytes.data(), bytes.size());
  return ToHex(bytes);
}

std::string Hash(std::string_view secret) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return ToHex(digest);
}

const std::string& ReadProvider(const Arguments& args) {
  const std::string& provider = args.Text("provider");
  if (std::ranges::count(PROVIDERS, provider) == 0) Arguments::Reject("provider");
  return provider;
}

}  // namespace

AccountService::AccountService(Store& store, Ledger& ledger, Operations& operations)
    : store(store), ledger(ledger), signOutsOfProcess(ledger.SignOuts()) {
  if (sodium_init() < 0) throw std::runtime_error("There is no secure source of random numbers.");
  // A connection's own paces stay with it, on its one server.
  newAccounts.CountIn(store, "new accounts");
  newAccountsFrom.CountIn(store, "new accounts from");
  signInsFrom.CountIn(store, "sign-ins from");
  signInsTo.CountIn(store, "sign-ins to");
  linksOf.CountIn(store, "links of");

  using enum Audience;
  operations[CloudOps::SIGN_IN_ANONYMOUSLY] = {Anybody, [this](const Request& r) {
                                                 PaceSignIn(r, true);
                                                 return OpenSession(RandomHex(USER_ID_BYTES));
                                               }};
  operations[CloudOps::SIGN_IN] = {Anybody, [this](const Request& r) { return SignIn(r, ReadCredential(r.args)); }};
  operations[CloudOps::LINK] = {SignedIn, [this](const Request& r) {
                                  if (!linksOf.Take(r.caller.userId, r.now)) RefuseTooFast();
                                  return Link(r.caller.userId, ReadCredential(r.args));
                                }};
  operations[CloudOps::UNLINK] = {SignedIn, [this](const Request& r) {
                                    if (!linksOf.Take(r.caller.userId, r.now)) RefuseTooFast();
                                    return Unlink(r.caller.userId, ReadProvider(r.args));
                                  }};
  operations[CloudOps::USER] = {SignedIn, [this](const Request& r) { return UserResult(r.caller.userId); }};
  operations[CloudOps::SIGN_OUT] = {SignedIn, [this](const Request& r) {
                                      // Counted also when the request fails after all, which only costs a look.
                                      ++signOuts;
                                      ++signedOutHere;
                                      knownSessions.erase(r.caller.sessionId);
                                      this->store.CloseSession(r.caller.sessionId);
                                      return Json::object();
                                    }};
  operations[CloudOps::REGISTER_PUSH] = {
      SignedIn, [](const Request& r) { return Json{{"token", Hash("push:" + r.caller.sessionId)}}; }};
}

Caller AccountService::Identify(const std::string& token) const {
  const std::string sessionId = Hash(token);
  const auto userId = SessionUser(sessionId);
  return userId ? Caller{*userId, sessionId} : Caller();
}

bool AccountService::IsSessionOpen(const std::string& sessionId) const { return SessionUser(sessionId).has_value(); }

int64_t AccountService::SignOuts() const {
  HearServersOfProcess();
  return signOuts;
}

void AccountService::HearServersOfProcess() const {
  const int64_t ofProcess = ledger.SignOuts();
  if (ofProcess == signOutsOfProcess) return;
  signOutsOfProcess = ofProcess;
  ++signOuts;
  knownSessions.clear();
}

void AccountService::TellServersOfProcess() {
  // This server forgot its own session already; one that another signed out meanwhile it takes in as it next looks.
  if (ledger.CountSignOut() == signOutsOfProcess) ++signOutsOfProcess;
}

void AccountService::CountSignOutElsewhere() {
  ++signOuts;
  // Which session ended is not told, and sign-outs are few.
  knownSessions.clear();
}

std::optional<std::string> AccountService::SessionUser(const std::string& sessionId) const {
  HearServersOfProcess();
  if (const auto known = knownSessions.find(sessionId); known != knownSessions.end()) return known->second;
  std::optional<std::string> userId = store.SessionUser(sessionId);
  // A session is only known once found in the store, and not when it was opened, by a transaction that may yet be
  // rolled back. Tokens that are no session's are not kept, so that guessing them fills nothing.
  if (userId) {
    if (knownSessions.size() >= MOST_KNOWN_SESSIONS) knownSessions.clear();
    knownSessions.emplace(sessionId, *userId);
  }
  return userId;
}

AccountService::Credential AccountService::ReadCredential(const Arguments& args) {
  const Arguments credential = args.Object("credential");
  if (credential.Text("token").empty()) Arguments::Reject("token");
  return {ReadProvider(credential), Hash(credential.Text("token"))};
}

void AccountService::PaceSignIn(const Request& request, bool makesAccount) {
  const std::string& from = request.client.from;
  // A game that holds its server inside is the only one on it.
  const bool isNetwork = !from.empty();
  if (!request.client.signIns.Take(request.now) || (isNetwork && !signInsFrom.Take(from, request.now))) {
    RefuseTooFast();
  }
  if (!makesAccount) return;
  if (!request.client.newAccounts.Take(request.now) || (isNetwork && !newAccountsFrom.Take(from, request.now)) ||
      !newAccounts.Take("", request.now)) {
    throw CloudError(CloudErrorCode::PermissionDenied, "Too many new players at once; try again later.");
  }
}

Json AccountService::SignIn(const Request& request, const Credential& credential) {
  std::string userId = OwnerOf(credential);
  PaceSignIn(request, userId.empty());
  // Each sign-in opens a session that only its own sign-out closes, so an account that many addresses sign in to at
  // their pace would gather sessions without end.
  if (!userId.empty() && !signInsTo.Take(userId, request.now)) RefuseTooFast();
  if (userId.empty()) {
    userId = RandomHex(USER_ID_BYTES);
    Link(userId, credential);
  }
  return OpenSession(userId);
}

Json AccountService::Link(const std::string& userId, const Credential& credential) {
  if (store.HasCredential(userId, credential.provider)) {
    throw CloudError(CloudErrorCode::ProviderAlreadyLinked, PROVIDER_ALREADY_LINKED_MESSAGE);
  }
  if (!OwnerOf(credential).empty()) throw CloudError(CloudErrorCode::CredentialInUse, CREDENTIAL_IN_USE_MESSAGE);
  store.AddCredential(credential.provider, credential.secretHash, userId);
  return UserResult(userId);
}

Json AccountService::Unlink(const std::string& userId, const std::string& provider) {
  if (!store.RemoveCredential(userId, provider)) {
    throw CloudError(CloudErrorCode::NotFound, "The provider is not linked.");
  }
  return UserResult(userId);
}

Json AccountService::OpenSession(const std::string& userId) {
  const std::string token = RandomHex(TOKEN_BYTES);
  store.OpenSession(Hash(token), userId);
  Json result = UserResult(userId);
  result["token"] = token;
  return result;
}

std::string AccountService::OwnerOf(const Credential& credential) const {
  return store.CredentialOwner(credential.provider, credential.secretHash).value_or("");
}

Json AccountService::UserResult(const std::string& userId) const {
  Json providers = Json::array();
  for (std::string& provider : store.Providers(userId)) providers.push_back(std::move(provider));
  return {{"user", {{"id", userId}, {"providers", providers}}}};
}

}  // namespace velmora::server
