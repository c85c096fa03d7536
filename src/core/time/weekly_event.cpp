/*
 * Describes a window of time in two ways: fixed, as a pair of timestamps, or repeating, as a
 * weekday, hour, minute and length that are resolved against the current week at each call. Both
 * are active when the project's clock lies within their bounds.
 */
#include "core/time/weekly_event.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"

namespace velmora {

// Milliseconds are cut from both ends, so an end at 12:00:00.900 is kept as 12:00:00.
WeeklyEvent::WeeklyEvent(DateTime start, DateTime end)
    : startTimeMs(ToRoundedTimestamp(start)), endTimeMs(ToRoundedTimestamp(end)) {}

DateTime WeeklyEvent::StartTime() const { return LocalTimeFromTimestamp(startTimeMs); }

DateTime WeeklyEvent::EndTime() const { return LocalTimeFromTimestamp(endTimeMs); }

bool WeeklyEvent::IsActive() const { return InRange(TimeProvider().Now(), StartTime(), EndTime()); }

void WeeklyEvent::Fields(Archive& a) {
  a("startTimeMs", startTimeMs);
  a("endTimeMs", endTimeMs);
}

RepeatingWeeklyEvent::RepeatingWeeklyEvent(DateTime start, int32_t lengthInMinutes)
    : day(start.GetDayOfWeek()), hour(start.Hour()), minute(start.Minute()), lengthInMinutes(lengthInMinutes) {}

DateTime RepeatingWeeklyEvent::StartTime() const {
  const DateTime week = StartOfWeek(TimeProvider().Now(), DayOfWeek::Sunday);
  // This can lie in the past: on a Wednesday, a Tuesday event gives yesterday's start, not next
  // week's.
  return week.AddDays(static_cast<int>(day)).AddHours(hour).AddMinutes(minute);
}

DateTime RepeatingWeeklyEvent::EndTime() const { return StartTime().AddMinutes(lengthInMinutes); }

bool RepeatingWeeklyEvent::IsActive() const { return InRange(TimeProvider().Now(), StartTime(), EndTime()); }

// Fixes this week's window, moved by whole days; 7 gives next week's.
WeeklyEvent RepeatingWeeklyEvent::ToWeeklyEventWithDayOffset(int32_t days) const {
  return {StartTime().AddDays(days), EndTime().AddDays(days)};
}

void RepeatingWeeklyEvent::Fields(Archive& a) {
  a("day", day);
  a("hour", hour);
  a("minute", minute);
  a("lengthInMinutes", lengthInMinutes);
}

}  // namespace velmora
