#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "platform/cloud/json.h"

namespace velmora {

class Archive;
class CloudChannel;

struct CloudUser {
  std::string id;
  // Of `AuthProviderIds`.
  std::vector<std::string> providers;

  bool HasProvider(std::string_view providerId) const;
  void Fields(Archive& a);
};

// A provider's proof of who somebody is. The token is a secret.
struct AuthCredential {
  std::string provider;
  std::string token;
};

// The account that this device is signed in to, which it remembers across runs. Tasks fail with a `CloudError`.
class CloudAuth final : public IInitializable, public Tracked {
 public:
  void Initialize() override;

  const std::optional<CloudUser>& CurrentUser() const { return user; }
  // The remembered session was damaged, and has been kept aside: until somebody signs in, making a new user would
  // leave the old one behind.
  bool LostSavedSession() const { return lostSavedSession; }

  // Makes a new user, unless somebody is signed in already.
  Task<> SignInAnonymously();
  Task<> SignIn(AuthCredential credential);
  Task<> Link(AuthCredential credential);
  Task<> Unlink(std::string providerId);
  // Learns of providers that another device has linked or unlinked.
  Task<> Reload();
  void SignOut();

  // Somebody signed in or out. It is raised before the task of the sign-in ends.
  Event<> onStateChanged;

 private:
  Task<> StartSession(std::string op, Json args);
  Task<> ChangeUser(std::string op, Json args);
  void SetSession(std::string newToken, std::optional<CloudUser> newUser);
  void ForgetUser();
  void Remember() const;

  Inject<CloudChannel> channel;
  std::string token;
  std::optional<CloudUser> user;
  bool lostSavedSession = false;
};

}  // namespace velmora
