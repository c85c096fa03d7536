#pragma once

#include <cstdint>
#include <functional>

#include "core/time/date_time.h"

// The current runtime's clock and time zone: the machine's own, unless a test or the driver replaces them.
namespace velmora::DeviceClock {

using Source = std::function<DateTime()>;
using TimeZone = std::function<TimeSpan(int64_t unixSeconds)>;

DateTime Now();
TimeSpan UtcOffsetAt(int64_t unixSeconds);

// An empty function restores the machine's own.
void SetSource(Source source);
void SetTimeZone(TimeZone zone);
void SetFixedUtcOffset(TimeSpan offset);

}  // namespace velmora::DeviceClock
