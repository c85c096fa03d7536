#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

enum class PreferredAuthProvider : int32_t;

VELMORA_ENUM(SignInMethods, Unknown = 0, NoPlatformCloud = 1, PlatformCloud = 2);

// What the device's preferences hold about its user. Every change is saved at once.
namespace SignInPreferences {

inline constexpr char USER_ID_KEY[] = "userid";
inline constexpr char AUTO_SIGN_IN_KEY[] = "autosignin";
inline constexpr char AUTH_PROVIDER_KEY[] = "AUTH_PROVIDER";
inline constexpr char FACEBOOK_USER_ID_KEY[] = "FACEBOOK_USER_ID";
inline constexpr char APPLE_USER_ID_KEY[] = "APPLE_USER_ID_KEY";
inline constexpr char DEVICE_TOKEN_KEY[] = "DEVICE_TOKEN_KEY";
inline constexpr char ATTRIBUTION_USER_ID_KEY[] = "APPSFLYER_USER_ID";

// The empty text deletes the key.
void SetText(const char* key, const std::string& value);
void SetRecentProvider(PreferredAuthProvider provider);
SignInMethods SignInStatus();
void SetSignInStatus(SignInMethods status);

}  // namespace SignInPreferences
}  // namespace velmora
