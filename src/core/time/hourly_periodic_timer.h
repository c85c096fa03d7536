#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/time/time_provider.h"

namespace velmora {

// Answers questions about periods of some hours that are counted from one hour of the local day.
class IHourlyPeriodicTimer {
 public:
  virtual ~IHourlyPeriodicTimer() = default;
  virtual int32_t SecondsUntilNextPeriod(int32_t periodInHours, int32_t refreshStartHour) const = 0;
  // Whether a new period has begun after `time`.
  virtual bool HasPeriodPassedSince(DateTime time, int32_t periodInHours, int32_t refreshStartHour) const = 0;
};

class HourlyPeriodicTimer : public IHourlyPeriodicTimer {
 public:
  int32_t SecondsUntilNextPeriod(int32_t periodInHours, int32_t refreshStartHour) const override;
  bool HasPeriodPassedSince(DateTime time, int32_t periodInHours, int32_t refreshStartHour) const override;

 private:
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
