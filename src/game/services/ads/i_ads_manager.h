#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

struct PlayerData;

VELMORA_ENUM(AdsResult, VideoStopped = 0, RewardPlayer = 1, FailedToShow = 2);

// Rewarded video adverts.
class IAdsManager {
 public:
  static constexpr const char* PLACEMENT_DOUBLE = "doublereward";
  static constexpr const char* PLACEMENT_FREE_CHEST = "freechest";
  static constexpr const char* PLACEMENT_FREE_SUMMON = "summon";
  static constexpr const char* PLACEMENT_FREE_DAILY_DIAMONDS = "freediamond";
  static constexpr const char* PLACEMENT_FREE_SEASONAL_BREW = "freebrew";
  static constexpr const char* PLACEMENT_SHOP_CHEST = "shopchest";

  virtual ~IAdsManager() = default;

  // Starts the service. From now on it keeps its counts in the `adsData` of this record.
  virtual void LoadPlacementData(Ref<PlayerData> playerData) = 0;
  virtual void RefreshAds() = 0;

  // With `skipAd`, only the limits are checked, and showing rewards the player without a video.
  virtual bool IsAdReady(const std::string& place, bool skipAd = false) = 0;
  // Gives the shows left today, or 0 without calling back when none is ready. An advert that is watched and then
  // closed calls back twice: RewardPlayer, then VideoStopped.
  virtual int32_t ShowRewardedVideo(const std::string& place, std::function<void(AdsResult)> callback,
                                    bool skipAd = false) = 0;
};

}  // namespace velmora
