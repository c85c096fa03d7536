#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/backend/callbacks.h"

namespace velmora {

class CloudDatabase;
class IFirebaseStorageManager;
class IRemoteConfigManager;
class Player;
struct AuthCredential;

VELMORA_ENUM(FirebaseStates, Init = 0, CheckDependencies = 1, CheckDependenciesDelayed = 2, WaitingForAuthChoice = 3,
             Authenticating = 4, Ready = 5, Error = 6);
VELMORA_ENUM(DependencyStatus, Available = 0, Unavailable = 1);
VELMORA_ENUM(PreferredAuthProvider, Anonymous = 0, Facebook = 1, GooglePlay = 2, GameCenter = 3, Apple = 4);

// What the server answered a login.
struct LoginResult {
  bool success = false;
  // The account came over from the game's beta: its running leagues are forfeited.
  bool isBetaUpgrade = false;
};

// The backend client's state and its signing in.
class ISignInBackend : public BackendClientCallbacks {
 public:
  virtual ~ISignInBackend() = default;

  // The client's state.

  virtual FirebaseStates Status() const = 0;
  virtual DependencyStatus FirebaseDependencyStatus() const = 0;
  // The message of the exception that ended the dependency check.
  virtual std::optional<std::string> FirebaseInitExecption() const = 0;
  // Whether the sign-in that ended in `FirebaseStates::Error` found no server to speak to, as a game without a network
  // finds none, rather than a server that refused it or a client that could not start.
  virtual bool DidSignInLoseConnection() const = 0;
  // Whether the last sign-in or link with a provider failed for finding no server to speak to.
  virtual bool DidProviderSignInLoseConnection() const = 0;
  // For a start-up that has given up waiting for the dependency check.
  virtual void FlagCheckDependenciesDelayed() = 0;
  virtual bool IsDBReady() const = 0;
  // Null until the first user has signed in.
  virtual CloudDatabase* InternalDatabaseRef() const = 0;
  virtual IRemoteConfigManager& RemoteConfigManager() const = 0;
  virtual IFirebaseStorageManager& StorageManager() const = 0;

  Event<FirebaseStates, const std::string& /*userId*/> OnFirebaseStateUpdated;
  // The connection came or went while the database is open.
  Event<bool> OnFirebaseDBOnlineStatusChanged;
  // Raised once, with true, when the database is opened.
  Event<bool> OnDatabaseStatusChanged;

  // Signing in. Provider ids are those of `AuthProviderIds`.

  virtual std::string UserId() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual bool UserIsLinked() const = 0;
  virtual bool IsUserLoggedInWithProvider(const std::string& providerId) const = 0;
  virtual void SetFacebookId(const std::string& id) = 0;
  virtual std::string ImpersonateId() const = 0;
  virtual void SetImpersonateId(const std::string& userId) = 0;
  // Whether a user is signed in once it ends.
  virtual Task<bool> AuthenticateAnonymously() = 0;
  // Signs in with the credential, or links it to the user who is signed in; whether the user now has the provider.
  virtual Task<bool> AuthenticateWithCloudProvider(AuthCredential credential) = 0;
  virtual Task<bool> UnlinkCloudProvider(std::string providerId) = 0;
  // An entry for each provider that was linked: whether it was unlinked.
  virtual Task<std::map<std::string, bool>> UnlinkAllCloudProviders() = 0;
  virtual void SignOutOfFirebase() = 0;
  // Registers the player with the backend, which opens most other remote functions. Without a player nothing is asked
  // and the login has failed.
  virtual Task<LoginResult> Login(Ref<Player> player) = 0;
};

}  // namespace velmora
