#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "server/requests/request.h"

namespace velmora::server {

class Ledger;
class Store;

// Users, their sessions and their linked providers. Tokens and credentials are stored only as hashes.
class AccountService {
 public:
  // Hears in `ledger` of the sign-outs of the other servers of its process.
  AccountService(Store& store, Ledger& ledger, Operations& operations);

  // Nobody, for a token that is not known.
  Caller Identify(const std::string& token) const;
  bool IsSessionOpen(const std::string& sessionId) const;
  // Only a sign-out ends a session, so a session found open stays open while this stays the same.
  int64_t SignOuts() const;
  // Those served here, whether or not their requests were kept.
  int64_t SignedOutHere() const { return signedOutHere; }
  // Of another server that shares the store: its sign-out may have ended a session of a listener of this one, or of
  // any request that comes here with its token.
  void CountSignOutElsewhere();
  // Once a sign-out served here is committed: the other servers of the process forget the sessions they knew before
  // their next request, not once they hear of it through the store.
  void TellServersOfProcess();

 private:
  struct Credential {
    std::string provider;
    std::string secretHash;
  };

  static Credential ReadCredential(const Arguments& args);

  // Refuses a sign-in, and one that makes a new account, past their paces.
  void PaceSignIn(const Request& request, bool makesAccount);
  Json SignIn(const Request& request, const Credential& credential);
  Json Link(const std::string& userId, const Credential& credential);
  Json Unlink(const std::string& userId, const std::string& provider);
  Json OpenSession(const std::string& userId);
  // Empty while the credential is free.
  std::string OwnerOf(const Credential& credential) const;
  Json UserResult(const std::string& userId) const;
  // The user of the session, from those known here or else from the store.
  std::optional<std::string> SessionUser(const std::string& sessionId) const;

  // Forgets the sessions known, should another server of the process have signed one out since it last looked.
  void HearServersOfProcess() const;

  Store& store;
  Ledger& ledger;
  mutable int64_t signOuts = 0;
  int64_t signedOutHere = 0;
  // The ledger's sign-outs as this server last took them in.
  mutable int64_t signOutsOfProcess = 0;
  // The users of the sessions found open, so that a request does not wait for the store to say again what only a
  // sign-out changes: this server's takes its own out, and one heard from another server takes out all of them.
  mutable std::unordered_map<std::string, std::string> knownSessions;
  // New accounts, of either kind, for the whole server whichever connections they come from: a few hundred at once,
  // then ten a second; and from one address of the network, which a few games share at most.
  Paces newAccounts{500, 100};
  Paces newAccountsFrom{20, 30'000};
  // Sign-ins of every kind from one address.
  Paces signInsFrom{60, 1'000};
  // Sign-ins to one account by its credentials, from every connection and address: a player signs in on a device now
  // and then.
  Paces signInsTo{20, 60'000};
  // Providers linked and unlinked by one account: a player links one now and then.
  Paces linksOf{20, 30'000};
};

}  // namespace velmora::server
