/*
 * Fetches values through the remote config service and answers typed getters with them, or with
 * fallbacks written here while no fetch has succeeded. InitWithBackendClient runs the first fetch
 * and then the callbacks that ApplyWhenFetched has queued; FetchAgain repeats the fetch later.
 * They share state, which decides where the getters read, and hasFetchEnded, which decides whether
 * a callback runs at once or waits and whether FetchAgain may act. A callback moves from
 * onFetchedValues to appliedValues when it has run, so that a late first success can run it again.
 */
#include "game/data/remote/remote_config_manager.h"

#include <algorithm>
#include <utility>

#include "core/build_info.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "platform/cloud/i_remote_config_service.h"
#include "platform/device/device_info.h"
#include "platform/settings.h"

namespace velmora {

namespace {

constexpr char SYSTEM_MIN_VERSION_SUPPORTED_KEY[] = "min_version_supported";
constexpr char SYSTEM_MIN_VERSION_SUPPORTED_ADVANCED_PLAYERS_KEY[] = "min_version_supported_advanced_players";
constexpr char SYSTEM_VERSION_RECOMMEND_UPDATE_KEY[] = "rec_version";
constexpr char SHOP_SPECIAL_DAYS_KEY[] = "shop_special_days";
constexpr char REMOTE_STATES_TO_LOAD_KEY[] = "remote_states_to_load";
constexpr char SYSTEM_BLOCK_IN_APP_PURCHASES_KEY[] = "block_in_app_purchases";
constexpr char SYSTEM_SOCIAL_LIMITED_LOGIN_KEY[] = "socialLimitedLogin";
constexpr char ERROR_REPORT_LOG_ERRORS[] = "error_report_log_errors";
constexpr char ERROR_REPORT_LOG_WARNINGS[] = "error_report_log_warnings";
constexpr char REPORT_PERFORMANCE_SETTINGS[] = "report_performance_settings";
constexpr char SAVE_DELAY_SECONDS[] = "save_delay_seconds";
constexpr char SEASONS_ENABLED[] = "seasons_enabled";

constexpr char FREE_HERO_POINTS_ON_PURCHASE_KEY[] = "freeHeroPointsOnPurchase";
constexpr char OFFER_INSTANT_HEAL_ON_FIRST_PURCHASE_KEY[] = "offerInstantHealOnFirstPurchase";
constexpr char ASK_FOR_NOTIFICATIONS_ON_GAME_START_KEY[] = "askForNotificationsOnGameStart";
constexpr char START_WITH_INTRO_STAGE[] = "startWithIntroStage";
constexpr char SHOULD_ALLOW_ADS[] = "allow_ads";
constexpr char ALLOW_SELECT_HERO[] = "allow_select_hero";
constexpr char ENABLE_DAILY_CALENDAR[] = "enable_daily_calendar";
constexpr char AUTO_EXPLORE_ZERO[] = "auto_explore_zero";

// Six commas make seven labels: the first and the last day are weekend days, and the five between
// them are ordinary.
constexpr char DEFAULT_SPECIAL_DAYS[] = "Weekend,,,,,,Weekend";
constexpr int64_t DEFAULT_SAVE_DELAY_SECONDS = 60;
// 1800 seconds. Both fetches pass this, except in a development build, which passes 0 so that a
// changed value need not wait for the cache to expire.
constexpr int32_t CACHE_EXPIRATION_SECONDS = 30 * 60;

// The key carries the platform's name, so a build number can be blocked on one platform and stay
// usable on another.
std::string BuildsToBlockKey() { return Format("system_builds_block_{0}", DeviceInfo::PLATFORM); }

// The defaults handed to the service itself. The getters carry their own fallbacks for the time
// before a success; where both name a key the values agree, so a default changed here must be
// changed in its getter too.
RemoteConfigValues InAppDefaults() {
  // The running version stands in for the minimum and the recommended version, so the defaults by
  // themselves don't ask a player to update.
  const std::string runningVersion(BuildInfo::APP_VERSION);
  return {{FREE_HERO_POINTS_ON_PURCHASE_KEY, false},
          {OFFER_INSTANT_HEAL_ON_FIRST_PURCHASE_KEY, false},
          {ASK_FOR_NOTIFICATIONS_ON_GAME_START_KEY, false},
          {SHOULD_ALLOW_ADS, true},
          {ALLOW_SELECT_HERO, true},
          {AUTO_EXPLORE_ZERO, false},
          {START_WITH_INTRO_STAGE, false},
          {SYSTEM_MIN_VERSION_SUPPORTED_KEY, runningVersion},
          {SYSTEM_MIN_VERSION_SUPPORTED_ADVANCED_PLAYERS_KEY, runningVersion},
          {SYSTEM_VERSION_RECOMMEND_UPDATE_KEY, runningVersion},
          {BuildsToBlockKey(), std::string()},
          {SHOP_SPECIAL_DAYS_KEY, std::string(DEFAULT_SPECIAL_DAYS)},
          {REMOTE_STATES_TO_LOAD_KEY, std::string()},
          {SYSTEM_BLOCK_IN_APP_PURCHASES_KEY, false},
          {SYSTEM_SOCIAL_LIMITED_LOGIN_KEY, false},
          {ERROR_REPORT_LOG_ERRORS, false},
          {ERROR_REPORT_LOG_WARNINGS, false}};
}

}  // namespace

// Runs the first fetch and settles state. Callers that need the outcome register with
// ApplyWhenFetched instead of awaiting this.
Task<> RemoteConfigManager::InitWithBackendClient(bool dependencyCheckPassed) {
  if (!dependencyCheckPassed) {
    VortisanLogger::LogWarning("Could not verify dependency check for remote values. Using defaults.");
    // hasFetchEnded stays false on this path, which leaves the queued callbacks waiting and makes
    // FetchAgain return without doing anything.
    state = RemoteValuesState::Failed;
    co_return;
  }
  try {
    service->SetDefaults(InAppDefaults());
    const Expected<> fetch =
        co_await service->Fetch(Settings::GetBool("developmentBuild") ? 0 : CACHE_EXPIRATION_SECONDS);
    if (!fetch) VortisanLogger::LogWarning("Could not fetch remote values. Using defaults. Reason: " + fetch.Error());
    service->Activate();
    // State and hasFetchEnded are set before the callbacks run: the callbacks read the getters,
    // which look at state, and ApplyWhenFetched would put them back in the queue if hasFetchEnded
    // were still false.
    state = fetch ? RemoteValuesState::Success : RemoteValuesState::Failed;
    hasFetchEnded = true;
    // The queue is emptied first, and each callback goes through ApplyWhenFetched again, which now
    // runs it and files it under appliedValues. A callback that registers another one gets it run
    // at once, without touching the list being walked.
    for (auto& callback : std::exchange(onFetchedValues, {})) ApplyWhenFetched(std::move(callback));
  } catch (const std::exception& error) {
    VortisanLogger::LogWarning(Format("Exception during remote settings init:{0}", error.what()));
    state = RemoteValuesState::Failed;
  }
}

// A callback registered before the first fetch ends is queued; one registered later runs inside
// this call, with the values in use at that moment.
void RemoteConfigManager::ApplyWhenFetched(std::function<void(const ISystemValues&)> callback) {
  if (hasFetchEnded) {
    callback(*this);
    // Kept after it has run, because FetchAgain may have to run it once more when served values
    // replace the defaults.
    appliedValues.push_back(std::move(callback));
  } else {
    onFetchedValues.push_back(std::move(callback));
  }
}

// The guard tests hasFetchEnded first, so a call that comes too early leaves isFetchingAgain
// untouched. A call made while another is waiting finds the flag set and returns at once.
Task<> RemoteConfigManager::FetchAgain() {
  // Before the first fetch has ended there is nothing to do again, and a service that could not be reached at all
  // stays on the defaults.
  if (!hasFetchEnded || std::exchange(isFetchingAgain, true)) co_return;
  Expected<> fetch;
  // An exception is turned into an ordinary failure, so that both kinds reach the line that clears
  // isFetchingAgain. If it escaped, the flag would stay set and block later calls.
  try {
    fetch = co_await service->Fetch(Settings::GetBool("developmentBuild") ? 0 : CACHE_EXPIRATION_SECONDS);
  } catch (const std::exception& error) {
    fetch = Unexpected{error.what()};
  }
  isFetchingAgain = false;
  // State is left alone on failure: after an earlier success the getters go on reading the
  // service, and after an earlier failure they go on using their fallbacks.
  if (!fetch) {
    VortisanLogger::LogWarning("Could not fetch remote values again. Keeping those in use. Reason: " + fetch.Error());
    co_return;
  }
  // Activated before state changes and before any callback runs, since from then on the getters
  // read from the service.
  service->Activate();
  // Those who took the defaults take the served values now; once they have, a later fetch only brings them up to date.
  if (std::exchange(state, RemoteValuesState::Success) == RemoteValuesState::Success) co_return;
  // ApplyWhenFetched appends to appliedValues during the loop if a callback registers another.
  // Walking a copy keeps the iteration valid and doesn't run the newcomer twice, as it has already
  // run on registration.
  const auto callbacks = appliedValues;  // a callback may ask for more callbacks
  for (const auto& callback : callbacks) callback(*this);
}

// The one gate for switches: the service is asked only in the Success state, so before that the
// caller's fallback counts and not what InAppDefaults gave the service.
bool RemoteConfigManager::Flag(std::string_view key, bool notFetched) const {
  return AllowFetched() ? service->GetBool(key) : notFetched;
}

// The same gate as Flag, for strings.
std::string RemoteConfigManager::Text(std::string_view key, std::string_view notFetched) const {
  return AllowFetched() ? service->GetString(key) : std::string(notFetched);
}

std::string RemoteConfigManager::SpecialDays() const { return Text(SHOP_SPECIAL_DAYS_KEY, DEFAULT_SPECIAL_DAYS); }

// Without a success the running version is its own minimum, so a failed fetch can't lock a player
// out. The warning marks a caller that asked too early or after a failure.
std::string RemoteConfigManager::SysMinSupportedVersion() const {
  if (!AllowFetched()) VortisanLogger::LogWarning("Trying to get min supported version but fetching wasn't allowed");
  return Text(SYSTEM_MIN_VERSION_SUPPORTED_KEY, BuildInfo::APP_VERSION);
}

std::string RemoteConfigManager::SysMinSupportedVersionAdvancedPlayers() const {
  if (!AllowFetched())
    VortisanLogger::LogWarning("Trying to get min supported version for advanced players but fetching wasn't allowed");
  return Text(SYSTEM_MIN_VERSION_SUPPORTED_ADVANCED_PLAYERS_KEY, BuildInfo::APP_VERSION);
}

std::string RemoteConfigManager::SystemRecommendedUpdate() const {
  return Text(SYSTEM_VERSION_RECOMMEND_UPDATE_KEY, BuildInfo::APP_VERSION);
}

// Blocks nothing until a fetch has succeeded.
std::vector<std::string> RemoteConfigManager::SystemBlockedBuildNumbers() const {
  if (!AllowFetched()) return {};
  return Split(service->GetString(BuildsToBlockKey()), ',');
}

std::vector<int32_t> RemoteConfigManager::RemoteStatesToLoad() const {
  const std::string list = Text(REMOTE_STATES_TO_LOAD_KEY, "");
  // Returns before the split, so that an empty list can't be reported below as a bad entry.
  if (list.empty()) return {};
  std::vector<int32_t> states;
  for (const std::string& entry : Split(list, ',')) {
    // One bad entry doesn't cost the others: "3,x,7" gives 3 and 7, and a warning that names "x".
    if (const std::optional<int32_t> id = ParseInt(entry)) {
      states.push_back(*id);
    } else {
      VortisanLogger::LogWarning(Format("Skipping \"{0}\" in {1}: not an integer", entry, REMOTE_STATES_TO_LOAD_KEY));
    }
  }
  return states;
}

// Nobody reports performance until a fetch has succeeded.
std::string RemoteConfigManager::ReportPerformanceSettings() const { return Text(REPORT_PERFORMANCE_SETTINGS, "off"); }

int64_t RemoteConfigManager::SaveDelaySeconds() const {
  return AllowFetched() ? service->GetLong(SAVE_DELAY_SECONDS) : DEFAULT_SAVE_DELAY_SECONDS;
}

bool RemoteConfigManager::SeasonsEnabled() const {
  // This return comes before the cache is touched, so the fallback is never what gets remembered.
  if (!AllowFetched()) return true;
  if (!seasonEnabledCachedValue) seasonEnabledCachedValue = service->GetBool(SEASONS_ENABLED);
  return *seasonEnabledCachedValue;
}

// The second argument of these switches is the answer while no fetch has succeeded. It is true for
// ads, hero selection and the daily calendar, which therefore stay on for a player who is offline,
// and false for the others.
bool RemoteConfigManager::SystemBlockInAppPurchases() const { return Flag(SYSTEM_BLOCK_IN_APP_PURCHASES_KEY, false); }
bool RemoteConfigManager::AllowSocialLimitedLogin() const { return Flag(SYSTEM_SOCIAL_LIMITED_LOGIN_KEY, false); }
bool RemoteConfigManager::ErrorReportLogErrors() const { return Flag(ERROR_REPORT_LOG_ERRORS, false); }
bool RemoteConfigManager::ErrorReportLogWarnings() const { return Flag(ERROR_REPORT_LOG_WARNINGS, false); }
bool RemoteConfigManager::ShouldAllowAds() const { return Flag(SHOULD_ALLOW_ADS, true); }
bool RemoteConfigManager::ShouldAllowHeroSelection() const { return Flag(ALLOW_SELECT_HERO, true); }
bool RemoteConfigManager::ShouldStartWithIntroStage() const { return Flag(START_WITH_INTRO_STAGE, false); }
bool RemoteConfigManager::IsDailyCalendarEnabled() const { return Flag(ENABLE_DAILY_CALENDAR, true); }
bool RemoteConfigManager::ShouldAllowAutoExploreZero() const { return Flag(AUTO_EXPLORE_ZERO, false); }

bool RemoteConfigManager::ShouldAskForNotificationsOnGameStart() const {
  return Flag(ASK_FOR_NOTIFICATIONS_ON_GAME_START_KEY, false);
}

}  // namespace velmora
