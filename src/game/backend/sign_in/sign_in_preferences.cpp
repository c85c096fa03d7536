/*
 * Writes the user's sign-in details through Preferences and saves after each write, so a change
 * doesn't wait for a later save.
 */
#include "game/backend/sign_in/sign_in_preferences.h"

#include "platform/preferences.h"

namespace velmora::SignInPreferences {

void SetText(const char* key, const std::string& value) {
  value.empty() ? Preferences::DeleteKey(key) : Preferences::SetString(key, value);
  Preferences::Save();
}

void SetRecentProvider(PreferredAuthProvider provider) {
  Preferences::SetInt(AUTH_PROVIDER_KEY, static_cast<int32_t>(provider));
  Preferences::Save();
}

SignInMethods SignInStatus() {
  // The stored numbers differ from the enum's: 1 stands for PlatformCloud, which is 2 there, and
  // any other number reads as NoPlatformCloud. Unknown is the missing key.
  if (!Preferences::HasKey(AUTO_SIGN_IN_KEY)) return SignInMethods::Unknown;
  return Preferences::GetInt(AUTO_SIGN_IN_KEY) == 1 ? SignInMethods::PlatformCloud : SignInMethods::NoPlatformCloud;
}

void SetSignInStatus(SignInMethods status) {
  if (status == SignInMethods::Unknown) {
    Preferences::DeleteKey(AUTO_SIGN_IN_KEY);
  } else {
    Preferences::SetInt(AUTO_SIGN_IN_KEY, status == SignInMethods::PlatformCloud ? 1 : 0);
  }
  Preferences::Save();
}

}  // namespace velmora::SignInPreferences
