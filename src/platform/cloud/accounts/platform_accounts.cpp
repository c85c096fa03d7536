/*
 * Signs this device in to a provider with a locally generated account, which is created on first
 * use, stored in a JSON file and then held in memory for `CurrentAccount`.
 */
#include "platform/cloud/accounts/platform_accounts.h"

#include "core/async/waits.h"
#include "core/text/guid.h"
#include "platform/folders.h"
#include "platform/json_file.h"
#include "platform/settings.h"

namespace velmora {

void PlatformAccount::Fields(Archive& a) {
  a("userId", userId);
  a("token", token);
}

Task<> LocalPlatformAccounts::InitializeSocial() {
  co_await NextFrame();
  isSocialInitialized = true;
}

Task<Expected<>> LocalPlatformAccounts::SignIn(std::string providerId) {
  co_await NextFrame();
  const std::filesystem::path path = Folders::Data() / "platform_accounts.json";
  std::map<std::string, PlatformAccount> accounts;
  ReadJsonFile(path, accounts);
  // An unknown provider gets an empty entry here, whose empty token then leads to a new account.
  PlatformAccount& account = accounts[providerId];
  if (account.token.empty()) {
    account = {NewGuid(), NewGuid()};
    if (!WriteJsonFile(path, accounts)) co_return Unexpected{"The account could not be stored."};
  }
  // The setting replaces the token in memory only; the file keeps its own.
  signedIn[providerId] = {account.userId, Settings::GetString("account." + providerId, account.token)};
  co_return Expected<>();
}

std::optional<PlatformAccount> LocalPlatformAccounts::CurrentAccount(const std::string& providerId) const {
  const auto found = signedIn.find(providerId);
  if (found == signedIn.end()) return std::nullopt;
  return found->second;
}

}  // namespace velmora
