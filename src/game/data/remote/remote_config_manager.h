/*
 * Declares the single object behind three interfaces: the manager that fetches, the operating
 * values and the experiment switches. SystemValues and ABTests hand out the manager itself, so a
 * reader that keeps the reference sees the result of later fetches without asking again. The
 * getters go by state, and the fetching methods also by the two flags.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/data/remote/i_remote_config_manager.h"

namespace velmora {

class IRemoteConfigService;

// Fetches the remote configuration at start-up, and again when asked, and serves its values.
class RemoteConfigManager final : public IRemoteConfigManager, public ISystemValues, public IABTests, public Tracked {
 public:
  RemoteValuesState State() const override { return state; }
  // True in the Success state alone, so it is false both while the first fetch is running and
  // after a failure. The getters use it to choose between the service and their fallbacks.
  bool AllowFetched() const override { return state == RemoteValuesState::Success; }
  // The returned reference is this object, so it must not outlive the manager.
  const ISystemValues& SystemValues() const override { return *this; }
  const IABTests& ABTests() const override { return *this; }
  Task<> InitWithBackendClient(bool dependencyCheckPassed) override;
  void ApplyWhenFetched(std::function<void(const ISystemValues&)> callback) override;
  Task<> FetchAgain() override;

  std::string SpecialDays() const override;
  std::string SysMinSupportedVersion() const override;
  std::string SysMinSupportedVersionAdvancedPlayers() const override;
  std::string SystemRecommendedUpdate() const override;
  bool SystemBlockInAppPurchases() const override;
  bool AllowSocialLimitedLogin() const override;
  std::vector<std::string> SystemBlockedBuildNumbers() const override;
  std::vector<int32_t> RemoteStatesToLoad() const override;
  bool ErrorReportLogErrors() const override;
  bool ErrorReportLogWarnings() const override;
  std::string ReportPerformanceSettings() const override;
  int64_t SaveDelaySeconds() const override;
  bool SeasonsEnabled() const override;
  bool ShouldAskForNotificationsOnGameStart() const override;
  bool ShouldAllowAds() const override;
  bool ShouldAllowHeroSelection() const override;
  bool ShouldStartWithIntroStage() const override;
  bool IsDailyCalendarEnabled() const override;
  bool ShouldAllowAutoExploreZero() const override;

 private:
  // The notFetched argument is returned until a fetch has succeeded.
  bool Flag(std::string_view key, bool notFetched) const;
  std::string Text(std::string_view key, std::string_view notFetched) const;

  Inject<IRemoteConfigService> service;
  RemoteValuesState state = RemoteValuesState::Init;
  // Tells a fetch that failed from a service that wasn't reached: state is Failed in both cases,
  // but after a failed dependency check this stays false.
  bool hasFetchEnded = false;
  // Set while FetchAgain waits for the service, which keeps it to one fetch at a time.
  bool isFetchingAgain = false;
  // Those that wait for the first fetch's end, and those that it ran, which take the values of a later fetch too.
  std::vector<std::function<void(const ISystemValues&)>> onFetchedValues;
  std::vector<std::function<void(const ISystemValues&)>> appliedValues;
  // Mutable because SeasonsEnabled, a const getter, fills it on the first read after a success.
  mutable std::optional<bool> seasonEnabledCachedValue;
};

}  // namespace velmora
