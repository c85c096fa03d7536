/*
 * Gives the current time and the UTC offset at an instant, from a source and zone kept in runtime
 * state, or from the system where none is set. The system time is made local through UtcOffsetAt,
 * so a replaced zone shifts it too, while a source's result is returned as it is.
 */
#include "core/time/device_clock.h"

#include <chrono>
#include <ctime>

#include "core/collections/global_cache_manager.h"
#include "core/runtime/runtime.h"

namespace velmora::DeviceClock {
namespace {

struct ClockState {
  Source source;
  TimeZone zone;
};

}  // namespace

DateTime Now() {
  if (const Source& source = Runtime::State<ClockState>().source) return source();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan UtcOffsetAt(int64_t unixSeconds) {
  if (const TimeZone& zone = Runtime::State<ClockState>().zone) return zone(unixSeconds);
  const std::time_t instant = unixSeconds;
  std::tm local{};
  localtime_r(&instant, &local);
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

void SetSource(Source source) { Runtime::State<ClockState>().source = std::move(source); }

void SetTimeZone(TimeZone zone) {
  Runtime::State<ClockState>().zone = std::move(zone);
  // Cleared once the new zone is in place, so that entries made under the old one are dropped.
  GlobalCacheManager::Current().timestampToLocaltimeCache.Clear();
}

void SetFixedUtcOffset(TimeSpan offset) {
  SetTimeZone([offset](int64_t) { return offset; });
}

}  // namespace velmora::DeviceClock
