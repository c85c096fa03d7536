#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Archive;

// How many adverts the player has watched at one place today.
struct AdPlacementData {
  std::string name;
  int32_t watchedCount = 0;
  int64_t lastWatched = 0;

  AdPlacementData() = default;
  // A place where an advert may be shown at once.
  explicit AdPlacementData(std::string name);

  int32_t MaxImpressionsPerDay() const;
  int32_t MinSecondsBetweenImpressions() const;
  // These two start the count afresh on a new day.
  int32_t RemainingAdsForToday();
  bool EnoughTimePassed();

  void CountShow();
  // Takes back a show that failed, together with the wait that it began.
  void ForgetShow();

  void Fields(Archive& a);

 private:
  void RefreshWatchCountIfNeeded();
};

}  // namespace velmora
