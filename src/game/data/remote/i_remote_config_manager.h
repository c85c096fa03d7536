#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(RemoteValuesState, Init = 0, Success = 1, Failed = 2);

// Operating values. Each has its default until a fetch has succeeded.
class ISystemValues {
 public:
  virtual ~ISystemValues() = default;

  // Seven comma-separated labels, Sunday first; an empty one is an ordinary day.
  virtual std::string SpecialDays() const = 0;
  virtual std::string SysMinSupportedVersion() const = 0;
  virtual std::string SysMinSupportedVersionAdvancedPlayers() const = 0;
  virtual std::string SystemRecommendedUpdate() const = 0;
  virtual bool SystemBlockInAppPurchases() const = 0;
  virtual bool AllowSocialLimitedLogin() const = 0;
  virtual std::vector<std::string> SystemBlockedBuildNumbers() const = 0;
  virtual std::vector<int32_t> RemoteStatesToLoad() const = 0;
  virtual bool ErrorReportLogErrors() const = 0;
  virtual bool ErrorReportLogWarnings() const = 0;
  // "on", "off", or the comma-separated ids of the users who report.
  virtual std::string ReportPerformanceSettings() const = 0;
  virtual int64_t SaveDelaySeconds() const = 0;
  virtual bool SeasonsEnabled() const = 0;
};

// The switches of experiments. Each has its default until a fetch has succeeded.
class IABTests {
 public:
  virtual ~IABTests() = default;

  virtual bool ShouldAskForNotificationsOnGameStart() const = 0;
  virtual bool ShouldAllowAds() const = 0;
  virtual bool ShouldAllowHeroSelection() const = 0;
  virtual bool ShouldStartWithIntroStage() const = 0;
  virtual bool IsDailyCalendarEnabled() const = 0;
  virtual bool ShouldAllowAutoExploreZero() const = 0;
};

// The values that the game's operators can change without a new build.
class IRemoteConfigManager {
 public:
  virtual ~IRemoteConfigManager() = default;

  virtual RemoteValuesState State() const = 0;
  virtual bool AllowFetched() const = 0;
  virtual const ISystemValues& SystemValues() const = 0;
  virtual const IABTests& ABTests() const = 0;

  // The backend client calls this once, with the outcome of its dependency check. Nobody needs to await it.
  virtual Task<> InitWithBackendClient(bool dependencyCheckPassed) = 0;
  // Runs the callback when the fetch has ended, well or badly; at once if it already has. It never runs when the
  // service could not be reached at all.
  virtual void ApplyWhenFetched(std::function<void(const ISystemValues&)> callback) = 0;
  // Asks for the values again, once the first fetch has ended: a game that began offline, or a player who looks at the
  // settings, gets what is served now. A success serves the new values, and the first success after the defaults runs
  // the callbacks above again with them; a failure leaves what was served. One fetch at a time; nobody needs to await
  // it.
  virtual Task<> FetchAgain() = 0;
};

}  // namespace velmora
