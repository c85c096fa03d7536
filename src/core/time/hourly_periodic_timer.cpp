#include "core/time/hourly_periodic_timer.h"

#include <stdexcept>

#include "core/math/mathf.h"

namespace velmora {
namespace {

DateTime CalcPreviousPeriodTime(DateTime now, int32_t periodInHours, int32_t refreshStartHour) {
  if (periodInHours <= 0) throw std::out_of_range("periodInHours");
  const int hoursSinceStart = (now.Hour() - refreshStartHour + 24) % 24;
  // The boundary itself, to the tick: were the part of now below a millisecond kept, it would move with every look,
  // and a time stamped in the first instant of a period could later be found to lie before it.
  return now.Date().AddHours(now.Hour() - hoursSinceStart % periodInHours);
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
