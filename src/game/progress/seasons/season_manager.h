#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/progress/seasons/i_season_manager.h"

namespace velmora {

class IAnalyticsManager;
class IEventScheduler;
class ILocalPlayerProvider;
class IRemoteConfigManager;
class ISeasonConfigManager;
class ISeasonUnlockCondition;
class ITimeProvider;
class Player;
struct SeasonConfig;

// Keeps the current season, and winds it up when it ends.
class SeasonManager : public Tracked, public ISeasonManager, public ISeasonalBundleIdsProvider, public IInitializable {
 public:
  void Initialize() override;

  Ref<Season> CurrentSeason() const override;
  bool IsHeroSeasonBoosted(int32_t characterId) const override;
  Ref<PlayerConsumableItem> SeasonalBrewItem() const override;
  Task<bool> Refresh() override;
  bool IsRefreshing() const override { return pendingRefreshes > 0; }
  SeasonalChallengesData& GetSeasonalChallengesData() const override;
  void HandleChallengeProgressRewardCollected(int32_t rewardIndex) override;
  std::vector<std::string> BundleIds() const override;

 private:
  bool IsUnlocked() const;
  void OnLocalPlayerReplaced();
  void Adopt(const Ref<SeasonConfig>& config);
  void ScheduleSeasonEnd(const Ref<SeasonConfig>& config);
  Task<> SeasonEnded(Ref<SeasonConfig> ended);
  void ConvertLeftoverBrews(const SeasonConfig& ended);
  void UpdateLockStatePreference();

  Inject<ISeasonConfigManager> configManager;
  Inject<ISeasonUnlockCondition> unlockCondition;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEventScheduler> eventScheduler;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<ITimeProvider> timeProvider;

  Ref<Season> season;
  Ref<SeasonConfig> scheduledSeason;  // The last one whose end was scheduled.
  bool isRefreshing = false;
  int32_t pendingRefreshes = 0;  // Asked for and not yet answered, also while they wait for the player or each other.
};

}  // namespace velmora
