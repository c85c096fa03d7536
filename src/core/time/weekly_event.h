#pragma once

#include <cstdint>

#include "core/time/date_time.h"

namespace velmora {

class Archive;

// One window of time, both ends included.
struct WeeklyEvent {
  int64_t startTimeMs = 0;
  int64_t endTimeMs = 0;

  WeeklyEvent() = default;
  WeeklyEvent(DateTime start, DateTime end);

  DateTime StartTime() const;
  DateTime EndTime() const;
  bool IsActive() const;

  void Fields(Archive& a);
};

// A window that opens at the same local time every week. Its times are those of the current week, from Sunday.
struct RepeatingWeeklyEvent {
  DayOfWeek day = DayOfWeek::Sunday;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t lengthInMinutes = 0;

  RepeatingWeeklyEvent() = default;
  RepeatingWeeklyEvent(DateTime start, int32_t lengthInMinutes);

  DateTime StartTime() const;
  DateTime EndTime() const;
  bool IsActive() const;
  WeeklyEvent ToWeeklyEventWithDayOffset(int32_t days) const;

  void Fields(Archive& a);
};

}  // namespace velmora
