/*
 * Limits adverts at one place by a daily count and a wait between shows. The count has no timer:
 * it is cleared when a method finds that `lastWatched` lies on another date.
 */
#include "game/services/ads/ad_placement_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"

namespace velmora {

namespace {

// Long enough ago for neither the wait nor the daily count to matter.
int64_t ThreeDaysAgo() { return ToRoundedTimestamp(TimeProvider().Now().AddDays(-3)); }

}  // namespace

AdPlacementData::AdPlacementData(std::string name) : name(std::move(name)), lastWatched(ThreeDaysAgo()) {}

int32_t AdPlacementData::MaxImpressionsPerDay() const {
  return GameConsts::RewardedAd::REWARDED_MAX_IMPRESSIONS_PER_DAY(name);
}

int32_t AdPlacementData::MinSecondsBetweenImpressions() const {
  return GameConsts::RewardedAd::REWARDED_MIN_SECONDS_BETWEEN(name);
}

int32_t AdPlacementData::RemainingAdsForToday() {
  RefreshWatchCountIfNeeded();
  return MaxImpressionsPerDay() - watchedCount;
}

bool AdPlacementData::EnoughTimePassed() {
  if (RemainingAdsForToday() < 1) return false;
  // The wait must be exceeded: with a minimum of 60 seconds, exactly 60 isn't enough.
  return (TimeProvider().Now() - LocalTimeFromTimestamp(lastWatched)).TotalSeconds() > MinSecondsBetweenImpressions();
}

void AdPlacementData::CountShow() {
  // Must come before `lastWatched` is set, or yesterday's count would pass for today's.
  RefreshWatchCountIfNeeded();
  lastWatched = ToRoundedTimestamp(TimeProvider().Now());
  ++watchedCount;
}

void AdPlacementData::ForgetShow() {
  watchedCount = std::max(0, watchedCount - 1);
  lastWatched = ThreeDaysAgo();
}

void AdPlacementData::RefreshWatchCountIfNeeded() {
  // Dates are compared, not hours: a show at 23:59 no longer counts at 00:01, though its wait
  // still runs.
  if (LocalTimeFromTimestamp(lastWatched).Date() != TimeProvider().Now().Date()) watchedCount = 0;
}

void AdPlacementData::Fields(Archive& a) {
  a("name", name);
  a("watchedCount", watchedCount);
  a("lastWatched", lastWatched);
}

}  // namespace velmora
