#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"

namespace velmora {

class Archive;

// When the heroes of each health label were last revived and are to be revived next.
struct PlayerHealthRefreshData {
  struct HealthLabelTimeData {
    std::string label;
    int64_t refreshTime = 0;  // a file time
    int64_t removalTime = 0;  // Unix milliseconds; 0 for never
    int32_t revivalTimes = 0;
    int64_t refreshOn = 0;  // a file time

    void Fields(Archive& a);
  };

  std::vector<HealthLabelTimeData> healthRefreshData;

  // The earliest date there is, for a label without an entry.
  DateTime GetHealthLabelLastRefreshTime(std::string_view requestedLabel) const;
  std::optional<DateTime> GetHealthLabelRefreshOnTime(std::string_view label) const;
  // -1 for a label without an entry.
  int32_t GetReviveCount(std::string_view label) const;

  void IncreaseRevivalTime(std::string_view label);
  void ResetRevivalsCount(std::string_view healthLabel);
  void AddOrSetHealthLabelData(std::string_view addedLabel, int64_t lastRefreshTime, int64_t removalTime);
  void AddRefreshOnDateForHealthLabel(std::string_view label, int64_t refreshOn);

  void Fields(Archive& a);
};

}  // namespace velmora
