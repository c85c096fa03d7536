/*
 * Collects app-wide settings: save and timeout intervals, version limits, system messages,
 * preference keys, time conversions and service addresses. Values fixed at build time are inline
 * constants, whereas addresses that come from loaded settings are functions, so they cannot be
 * used in constant expressions. Units are often given only by the constant's name or its
 * namespace, so check both before doing arithmetic with a value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/build_info.h"
#include "core/ownership/ref.h"
#include "core/text/version.h"

namespace velmora {
// A declaration is enough for the return type below; code that creates or reads the rewards needs
// the full definition.
struct PlayerReward;
}  // namespace velmora

namespace velmora::GameConsts {

inline constexpr char STAGING_ENVIRONMENT_NAME[] = "production";
// Uses the named placeholder `{time}`, unlike the numbered ones such as `{0}` elsewhere, so the
// code filling it in must replace that exact name.
inline constexpr char REVIVE_POPUP_TIMER_FORMAT[] = "(heroes revive in {time})";

namespace System {
// Separate from `SYSTEM_ANALYTICS_SEND_TO_ENGINE`, which is off; each switch names its own
// destination.
inline constexpr bool SYSTEM_ANALYTICS_SEND_TO_ATTRIBUTION = true;
inline constexpr char SYSTEM_DOWNLOADS_DEPENDENCIES[] =
    "My lord, please wait while we prepare the castle for your arrival";
inline constexpr char GUILD_UNAVAILABLE_PLEASE_WAIT[] =
    "My lord, we're rallying the guilds.\nThis will take a few moments.\nPlease try again soon.";
inline constexpr int32_t ANDROID_VERSION_DELTA = 5000000;
inline constexpr int32_t IOS_VERSION_DELTA = 1000;
inline constexpr int32_t SYSTEM_INTERNET_TEST_TIME = 60;
inline constexpr bool SYSTEM_TURN_BACKEND_OFFLINE_ON_BG = true;
inline constexpr bool SYSTEM_ALLOW_SERVER_VALIDATION_CHECK = true;
inline constexpr int64_t SYSTEM_MAX_SECONDS_DIFF_ALLOWED = 14400000;
// This is the package name of the Play store app, an identifier and not a display text, so it must
// stay exactly as written.
inline constexpr char ANDROID_STORE_NAME[] = "com.android.vending";
inline constexpr char APP_STORE_NAME[] = "Apple Store";
inline constexpr int32_t SYSTEM_CLOUD_SAVE_INTERVAL = 120;
// The server takes a player's uploads no faster than one every two seconds once a burst is spent.
inline constexpr int32_t SYSTEM_CLOUD_SAVE_SPACING = 2;
inline constexpr int32_t SYSTEM_CLOUD_RESTORE_TIMES = 3;
inline constexpr int32_t SYSTEM_CLOUD_TIMEOUT_SEC_EXTENDED = 60;
inline constexpr int32_t SYSTEM_CLOUD_TIMEOUT_SEC = 60;
inline constexpr int32_t LOG_PURCHASES_LENGTH = 5000;
inline constexpr char SYSTEM_BLOCK_MESSAGE[] = "My lord, please update to the latest version";
inline constexpr char UPDATE_LATEST_VERSION_REPLAY[] =
    "My lord, please update to the latest version to view this replay";
// Kept as text, so it has to be parsed before comparing: as plain strings, "10.0.0" would sort
// before "5.0.1".
inline constexpr char SYSTEM_MIN_DATA_VERSION[] = "5.0.1";
inline constexpr char SYSTEM_RECOMMEND_MESSAGE[] = "My lord, a new version is available";
inline constexpr char SYSTEM_CORRUPTED_MESSAGE[] =
    "My lord, we couldn't load your saved data, please send a support email";
inline constexpr bool SYSTEM_ANALYTICS_SEND_TO_ENGINE = false;
inline constexpr float SYSTEM_ADJUST_BY_ASPECT_RATIO = 0.65f;
inline constexpr int32_t CHAT_MESSAGES_TO_LOAD = 250;
inline constexpr float RANDOM_MAP_ENEMIES_FRACTION_MIN = 0.4f;
inline constexpr char SYSTEM_ERROR_DELETING_DATA[] =
    "My Lord,\nWe've encountered a connection error,\nPlease restart the game and try again.";
inline constexpr char UNREVEALED_TITLE[] = "????";
inline constexpr bool SYSTEM_AUTO_LOAD_FROM_FIREBASE_STORAGE = true;

// Parses the build's version string again on each call and returns a new `Version`, so a loop is
// better off keeping the result.
inline Version APP_VERSION() { return Version::Parse(BuildInfo::APP_VERSION); }
// The addresses that the connectivity check tries, in order.
std::vector<std::string> SYSTEM_INTERNET_TEST();
std::string SYSTEM_AGREEMENT_PRIVACY_URL();
std::string SYSTEM_AGREEMENT_TERMS_URL();
}  // namespace System

namespace System::Server {
inline constexpr char FUNCTIONS_PREFIX[] = "main-";
inline constexpr char ADMIN_FUNCTIONS_PREFIX[] = "admin-";
inline constexpr char REMOTE_INSTANCE_NAME[] = "default";

std::string CLOUD_STORAGE_URL();
}  // namespace System::Server

namespace System::Data {
inline constexpr int32_t SYSTEM_LOCAL_SAVE_INTERVAL = 1;
}  // namespace System::Data

namespace System::ErrorMessages {
// The short code to compare against; `SYSTEM_ERROR_COLLECT_MINE_DISPLAY` is the matching sentence
// for players. Rewording the sentence is harmless, but changing the code breaks the match.
inline constexpr char SYSTEM_ERROR_COLLECT_MINE[] = "owner";
inline constexpr char SYSTEM_ERROR_COLLECT_MINE_DISPLAY[] = "We are no longer controlling this spot";
}  // namespace System::ErrorMessages

namespace System::WhatsNewFormats {
inline constexpr char WHATS_NEW_BASE_KEY[] = "whatsnew";
// Filling in "7.5.0" gives "whatsnew-7.5.0". The prefix is written out again here, so a change to
// `WHATS_NEW_BASE_KEY` has to be repeated in this pattern.
inline constexpr char WHATS_NEW_FORMAT[] = "whatsnew-{0}";
inline constexpr char WHATS_NEW_GENERIC_TEXT[] =
    "Warlords,\nThis version contains fixes and performance improvements.\nThanks for updating!";

// The gift that comes with a version's what's-new message.
std::vector<Ref<PlayerReward>> RewardsForAppVersion(std::string_view appVersion);
}  // namespace System::WhatsNewFormats

namespace System::RemoteConfiguration {
inline constexpr char REMOTE_CONFIGURATION_MAIN_KEY[] = "remote_configuration_json";
}  // namespace System::RemoteConfiguration

namespace PlayerPrefEntries::AutoExplore {
// Stage and campaign toggles have different keys, so that switching one does not overwrite the
// other.
inline constexpr char STAGE_AUTO_EXPLORE_TOGGLE_STATE[] = "AutoExploreToggleState";
inline constexpr char CAMPAIGN_AUTO_EXPLORE_TOGGLE_STATE[] = "CampaignAutoExploreToggleState";
}  // namespace PlayerPrefEntries::AutoExplore

namespace PlayerPrefEntries::SeasonUnlock {
// A preference is found again by this exact text, so renaming the key orphans any value stored
// under the old one.
inline constexpr char KEY[] = "seasonLockState";
}  // namespace PlayerPrefEntries::SeasonUnlock

namespace PlayerPrefEntries::SeasonUnlock::Values {
// Keep 0 and 1 as they are, since swapping them would reverse the meaning of any state already
// stored.
inline constexpr int32_t LOCKED = 0;
inline constexpr int32_t UNLOCKED = 1;
}  // namespace PlayerPrefEntries::SeasonUnlock::Values

namespace Time {
inline constexpr char TOMORROW[] = "Tomorrow";
inline constexpr int32_t FUTURE_SAFETY_MARGIN_MS = 500;
}  // namespace Time

namespace Time::ToMillisecond {
// The namespace names the resulting unit: one minute is 60 * 1000 = 60000 milliseconds. In
// `int32_t` arithmetic the product overflows beyond 35791 minutes, a little under 25 days.
inline constexpr int32_t MINUTE = 60000;
}  // namespace Time::ToMillisecond

namespace Time::ToSecond {
// One day is 24 * 3600 = 86400 seconds, so seven days are 604800.
inline constexpr int32_t DAY = 86400;
}  // namespace Time::ToSecond

namespace Time::ToMinute {
// One day is 24 * 60 = 1440 minutes. Three constants called `MINUTE` or `DAY` differ only by
// namespace, so qualify them fully where they are used.
inline constexpr int32_t DAY = 1440;
}  // namespace Time::ToMinute

namespace SocialValues {
std::string DISCORD_INVITE_URL();
std::string WIKI_URL();
std::string SOCIAL_PAGE_LIKE_URL();
}  // namespace SocialValues

}  // namespace velmora::GameConsts
