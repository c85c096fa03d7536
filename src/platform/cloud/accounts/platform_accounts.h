#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/results/expected.h"

namespace velmora {

class Archive;

// Who the person at this device is to one sign-in provider.
struct PlatformAccount {
  std::string userId;
  // The secret that the server takes as proof.
  std::string token;

  void Fields(Archive& a);
};

// The sign-in services of the providers, by the ids of `AuthProviderIds`.
class IPlatformAccounts {
 public:
  virtual ~IPlatformAccounts() = default;

  // The social network's service has to be started before it is used.
  virtual Task<> InitializeSocial() = 0;
  virtual bool IsSocialInitialized() const = 0;

  virtual Task<Expected<>> SignIn(std::string providerId) = 0;
  virtual void SignOut(const std::string& providerId) = 0;
  // None unless signed in.
  virtual std::optional<PlatformAccount> CurrentAccount(const std::string& providerId) const = 0;
};

// Gives this device a random account with each provider, kept in platform_accounts.json. A device that has a copy of
// that file, or the same setting "account.<provider id>", is the same person.
class LocalPlatformAccounts final : public IPlatformAccounts, public Tracked {
 public:
  Task<> InitializeSocial() override;
  bool IsSocialInitialized() const override { return isSocialInitialized; }
  Task<Expected<>> SignIn(std::string providerId) override;
  void SignOut(const std::string& providerId) override { signedIn.erase(providerId); }
  std::optional<PlatformAccount> CurrentAccount(const std::string& providerId) const override;

 private:
  std::map<std::string, PlatformAccount> signedIn;
  bool isSocialInitialized = false;
};

}  // namespace velmora
