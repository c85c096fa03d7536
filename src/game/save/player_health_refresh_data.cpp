/*
 * Keeps one entry per health label in a vector that is searched linearly, and answers from it when
 * a label was refreshed, when it is due again and how often it was revived. The getters turn
 * stored file times into dates and give a fallback for an unknown label. The two methods that set
 * times add a missing entry, while those that change the revival count do not.
 */
#include "game/save/player_health_refresh_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

namespace {

// 1970 as a file time. Read as a removal time, which is in milliseconds, it never comes.
constexpr int64_t UNIX_EPOCH_FILE_TIME = 116444736000000000;

// The pointer goes into the vector, so adding an entry can leave it dangling. Passing const
// entries gives a const pointer.
auto* Find(auto& entries, std::string_view label) {
  const auto found = std::ranges::find(entries, label, &PlayerHealthRefreshData::HealthLabelTimeData::label);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void PlayerHealthRefreshData::HealthLabelTimeData::Fields(Archive& a) {
  a("label", label);
  a("refreshTime", refreshTime);
  a("removalTime", removalTime);
  a("revivalTimes", revivalTimes);
  a("refreshOn", refreshOn);
}

DateTime PlayerHealthRefreshData::GetHealthLabelLastRefreshTime(std::string_view requestedLabel) const {
  const auto* entry = Find(healthRefreshData, requestedLabel);
  return entry ? DateTime::FromFileTime(entry->refreshTime) : DateTime::MinValue();
}

// Only a missing entry gives nullopt. One whose refreshOn was never set gives the date of file
// time 0.
std::optional<DateTime> PlayerHealthRefreshData::GetHealthLabelRefreshOnTime(std::string_view label) const {
  const auto* entry = Find(healthRefreshData, label);
  return entry ? std::optional(DateTime::FromFileTime(entry->refreshOn)) : std::nullopt;
}

int32_t PlayerHealthRefreshData::GetReviveCount(std::string_view label) const {
  const auto* entry = Find(healthRefreshData, label);
  return entry ? entry->revivalTimes : -1;
}

// The label must already have an entry; otherwise nothing is counted and an error is logged.
void PlayerHealthRefreshData::IncreaseRevivalTime(std::string_view label) {
  if (auto* entry = Find(healthRefreshData, label)) {
    ++entry->revivalTimes;
  } else {
    VortisanLogger::LogError(Format("Health label {0} not found", label));
  }
}

void PlayerHealthRefreshData::ResetRevivalsCount(std::string_view healthLabel) {
  if (auto* entry = Find(healthRefreshData, healthLabel)) entry->revivalTimes = 0;
}

// An existing entry keeps its revivalTimes and refreshOn, as only the two times are overwritten.
void PlayerHealthRefreshData::AddOrSetHealthLabelData(std::string_view addedLabel, int64_t lastRefreshTime,
                                                      int64_t removalTime) {
  auto* entry = Find(healthRefreshData, addedLabel);
  if (!entry) entry = &healthRefreshData.emplace_back(HealthLabelTimeData{.label = std::string(addedLabel)});
  entry->refreshTime = lastRefreshTime;
  entry->removalTime = removalTime;
}

void PlayerHealthRefreshData::AddRefreshOnDateForHealthLabel(std::string_view label, int64_t refreshOn) {
  if (!Find(healthRefreshData, label)) AddOrSetHealthLabelData(label, UNIX_EPOCH_FILE_TIME, UNIX_EPOCH_FILE_TIME);
  // The second search is never null, because the line above has added the entry if it was missing.
  Find(healthRefreshData, label)->refreshOn = refreshOn;
}

void PlayerHealthRefreshData::Fields(Archive& a) { a("healthRefreshData", healthRefreshData); }

}  // namespace velmora
