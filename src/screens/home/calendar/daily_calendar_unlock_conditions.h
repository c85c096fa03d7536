#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IDailyCalendarUtils;
struct DailyCalendarConfigData;
struct DailyCalendarData;
struct DailyCalendarUnlockConditionData;

// What makes a calendar available to the player.
class DailyCalendarUnlockCondition {
 public:
  virtual ~DailyCalendarUnlockCondition() = default;
  virtual bool IsUnlocked(IDailyCalendarUtils& utils) const = 0;
};

// Holds from the first day to the last, by month and day alone, in any year. A range whose end comes before its
// start runs over New Year.
class DailyCalendarDateRangeUnlockCondition : public DailyCalendarUnlockCondition {
 public:
  DailyCalendarDateRangeUnlockCondition(int32_t dayStart, int32_t monthStart, int32_t dayEnd, int32_t monthEnd)
      : dayStart(dayStart), monthStart(monthStart), dayEnd(dayEnd), monthEnd(monthEnd) {}
  bool IsUnlocked(IDailyCalendarUtils& utils) const override;

 private:
  int32_t dayStart;
  int32_t monthStart;
  int32_t dayEnd;
  int32_t monthEnd;
};

// Holds once every tile of another calendar has been collected; never when that calendar is unknown.
class DailyCalendarDependencyUnlockCondition : public DailyCalendarUnlockCondition {
 public:
  explicit DailyCalendarDependencyUnlockCondition(const DailyCalendarData* calendarDependency)
      : calendarDependency(calendarDependency) {}
  bool IsUnlocked(IDailyCalendarUtils& utils) const override;

 private:
  const DailyCalendarData* calendarDependency;
};

// Holds once the game has been opened so many times.
class DailyCalendarUnlockAfterPlaySessions : public DailyCalendarUnlockCondition {
 public:
  explicit DailyCalendarUnlockAfterPlaySessions(int32_t playSessionToUnlockAt)
      : playSessionToUnlockAt(playSessionToUnlockAt) {}
  bool IsUnlocked(IDailyCalendarUtils& utils) const override;

 private:
  int32_t playSessionToUnlockAt;
};

// A calendar with the conditions that offer it; one that holds is enough.
struct DailyCalendarPreset {
  const DailyCalendarData* calendar = nullptr;
  std::vector<std::shared_ptr<const DailyCalendarUnlockCondition>> conditions;
};

class IDailyCalendarConfig {
 public:
  virtual ~IDailyCalendarConfig() = default;
  // In order of priority.
  virtual const std::vector<DailyCalendarPreset>& Presets() = 0;
};

// The calendars of the game's data, with their conditions made once, on first use.
class DailyCalendarConfig : public IDailyCalendarConfig, public Tracked {
 public:
  const std::vector<DailyCalendarPreset>& Presets() override;
  // A dependency names a calendar of the same data.
  static std::vector<DailyCalendarPreset> Build(const DailyCalendarConfigData& data);

 private:
  Inject<DailyCalendarConfigData> data;
  std::optional<std::vector<DailyCalendarPreset>> presets;
};

// The calendar to offer: none before the next unlock time, else the first preset with a condition that holds (or any,
// with `forceShow`) whose calendar is not yet fully collected.
const DailyCalendarData* SelectDailyCalendarData(IDailyCalendarConfig& config, IDailyCalendarUtils& utils,
                                                 bool forceShow);

}  // namespace velmora
