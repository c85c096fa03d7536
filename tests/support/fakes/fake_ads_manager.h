#pragma once

#include <functional>

#include "game/services/ads/i_ads_manager.h"
#include "support/fakes/call_log.h"

namespace velmora {

// An advert that is ready when the test says so, and ends at once with the result that the test chose.
class FakeAdsManager : public IAdsManager, public CallLog {
 public:
  bool isAdReady = false;
  AdsResult result = AdsResult::RewardPlayer;
  int32_t showsLeft = 9;
  // When set, an advert is still on screen until the test calls `held` with its outcome.
  bool holdAdverts = false;
  std::function<void(AdsResult)> held;

  void LoadPlacementData(Ref<PlayerData>) override { Record("LoadPlacementData"); }
  void RefreshAds() override { Record("RefreshAds"); }
  bool IsAdReady(const std::string&, bool skipAd) override { return isAdReady || skipAd; }

  int32_t ShowRewardedVideo(const std::string& place, std::function<void(AdsResult)> callback, bool skipAd) override {
    Record("ShowRewardedVideo", place, skipAd);
    if (!IsAdReady(place, skipAd)) return 0;
    if (holdAdverts) {
      held = std::move(callback);
      return showsLeft;
    }
    callback(skipAd ? AdsResult::RewardPlayer : result);
    return showsLeft;
  }
};

}  // namespace velmora
