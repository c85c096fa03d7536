#pragma once

#include <map>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "core/time/date_time.h"
#include "game/services/ads/i_ads_manager.h"

namespace velmora {

class IAnalyticsManager;
class IAudioManager;
class ILocalPlayerProvider;
class IPopupBackdrops;
class IRemoteConfigManager;
class IRewardedAdvert;
class IRewardedAdvertService;
class ITimeProvider;
class MainThreadDispatcher;
class Player;
struct AdPlacementData;

// Keeps one advert for each place, and shows it within the place's limits. `RefreshAds` loads an advert for every
// place; a place fetches its next one when its advert has closed, and asks again for one that failed.
class AdsManager : public IAdsManager, public Tracked {
 public:
  void LoadPlacementData(Ref<PlayerData> data) override;
  void RefreshAds() override;
  bool IsAdReady(const std::string& place, bool skipAd = false) override;
  int32_t ShowRewardedVideo(const std::string& place, std::function<void(AdsResult)> callback,
                            bool skipAd = false) override;

 private:
  // What is known of a place beside its saved counts.
  struct Slot {
    Ref<IRewardedAdvert> rewardedAdToShow;
    DateTime lastFailedAttempt;
    bool nowLoading = false;

    bool IsAdReadyToShow() const;
  };

  Task<> StartService();
  void OnLocalPlayerReplaced(Player& player);
  AdPlacementData& GetPlacementData(const std::string& place);
  void LoadNewAd(const std::string& place);
  void ListenTo(IRewardedAdvert& advert, const std::string& place);
  void ReportAdFinished(AdsResult result);
  void ReportAdPaid(const std::string& place, int64_t valueMicros, const std::string& currency);

  Inject<IRewardedAdvertService> service;
  Inject<MainThreadDispatcher> dispatcher;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IAudioManager> audioManager;
  Inject<IPopupBackdrops> popupBackdrops;
  Inject<ITimeProvider> time;

  Ref<PlayerData> playerData;
  std::map<std::string, Slot> slots;
  std::function<void(AdsResult)> currentAdUpdates;
  bool initComplete = false;
};

}  // namespace velmora
