#include "core/time/hourly_periodic_timer.h"

#include <stdexcept>

#include "core/math/mathf.h"

namespace velmora {
namespace {

DateTime CalcPreviousPeriodTime(DateTime now, int32_t periodInHours, int32_t refreshStartHour) {
  if (periodInHours <= 0) throw std::out_of_range("periodInHours");
  const int hoursSinceStart = (now.Hour() - refreshStartHour + 24) % 24;
  // Whole milliseconds of the hour are dropped; what lies below a millisecond stays, as in every other cut of a time.
  const int64_t ticksIntoHour = now.TimeOfDay().Ticks() % TimeSpan::TICKS_PER_HOUR;
  const TimeSpan wholeMilliseconds =
      TimeSpan::FromTicks(ticksIntoHour - ticksIntoHour % TimeSpan::TICKS_PER_MILLISECOND);
  return (now - wholeMilliseconds).AddHours(-(hoursSinceStart % periodInHours));
}

}  // namespace

int32_t HourlyPeriodicTimer::SecondsUntilNextPeriod(int32_t periodInHours, int32_t refreshStartHour) const {
  const DateTime now = timeProvider->Now();
  const DateTime next = CalcPreviousPeriodTime(now, periodInHours, refreshStartHour).AddHours(periodInHours);
  return TruncateToInt((next - now).TotalSeconds());
}

bool HourlyPeriodicTimer::HasPeriodPassedSince(DateTime time, int32_t periodInHours, int32_t refreshStartHour) const {
  return time < CalcPreviousPeriodTime(timeProvider->Now(), periodInHours, refreshStartHour);
}

}  // namespace velmora
