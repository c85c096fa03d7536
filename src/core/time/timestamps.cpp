/*
 * Converts between local dates and Unix milliseconds, and compares saved times with a clock.
 * Comparisons convert the timestamp to local time through a cached lookup, and the overloads
 * without a clock pass on the one that TimeProvider finds.
 */
#include "core/time/timestamps.h"

#include <algorithm>

#include "core/collections/global_cache_manager.h"
#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"

namespace velmora {
namespace {

// The last millisecond of the year 9999 in UTC; a larger value is read as ticks.
constexpr int64_t MAX_UNIX_MILLISECONDS = 253'402'300'799'999;

}  // namespace

inline namespace DateTimeExtensionMethods {

int64_t ToTimestamp(DateTime date) { return date.ToUnixMilliseconds(); }

int64_t ToTimestamp(int64_t ticks) { return ticks == 0 ? 0 : ToTimestamp(DateTime::FromTicks(ticks)); }

int64_t ToRoundedTimestamp(DateTime date) { return ToTimestamp(date) / 1000 * 1000; }

DateTime LocalTimeFromTimestamp(int64_t time) {
  auto& cache = GlobalCacheManager::Current().timestampToLocaltimeCache;
  if (const DateTime* cached = cache.TryGet(time)) return *cached;
  if (time > MAX_UNIX_MILLISECONDS) time = ToTimestamp(time);
  const DateTime local = DateTime::FromUnixMilliseconds(time);
  cache.Set(time, local);
  return local;
}

int64_t LocalTicksFromTimestamp(int64_t time) { return LocalTimeFromTimestamp(time).Ticks(); }

int32_t LocalSecondsSinceTimestamp(int64_t timestamp) { return RoundToInt(FloatLocalSecondsSinceTimestamp(timestamp)); }

float FloatLocalSecondsSinceTimestamp(int64_t timestamp) {
  return static_cast<float>((TimeProvider().Now() - LocalTimeFromTimestamp(timestamp)).TotalSeconds());
}

int32_t LocalSecondsUntilTimestamp(int64_t timestamp) {
  // Elapsed time is negated into time left: 10 s ahead gives 10, and a time already gone by gives
  // 0.
  return std::max(RoundToInt(-FloatLocalSecondsSinceTimestamp(timestamp)), 0);
}

bool IsInPast(int64_t timestamp) { return IsInPast(timestamp, TimeProvider()); }

bool IsInPast(int64_t timestamp, const ITimeProvider& timeProvider) {
  // The comparison is strict, so at the very instant of the timestamp it is neither past nor
  // future.
  return timestamp == 0 || timeProvider.Now() > LocalTimeFromTimestamp(timestamp);
}

bool IsInFuture(int64_t timestamp) { return IsInFuture(timestamp, TimeProvider()); }

bool IsInFuture(int64_t timestamp, const ITimeProvider& timeProvider) {
  return timestamp != 0 && timeProvider.Now() < LocalTimeFromTimestamp(timestamp);
}

bool IsInDefiniteFuture(int64_t timestamp, const ITimeProvider& timeProvider) {
  // A time 300 ms ahead is in the future but not yet definitely so.
  return timestamp != 0 && timeProvider.Now().AddMilliseconds(500) < LocalTimeFromTimestamp(timestamp);
}

bool InRange(DateTime date, DateTime startDate, DateTime endDate) { return startDate <= date && date <= endDate; }

DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek) {
  // Adding 7 keeps the difference from going negative: with weeks from Monday, a Sunday gives (7 +
  // 0 - 1) % 7 = 6 days back.
  const int daysSince = (7 + static_cast<int>(date.GetDayOfWeek()) - static_cast<int>(startOfWeek)) % 7;
  return date.Date().AddDays(-daysSince);
}

const ITimeProvider& TimeProvider() {
  // Static, so that the returned reference stays valid after the call. The project's clock is
  // looked up anew each time.
  static const LocalTimeProvider device;
  const ITimeProvider* located = ProjectServicesLocator::TryLocate<ITimeProvider>();
  return located ? *located : device;
}

}  // namespace DateTimeExtensionMethods

DateTime GameDate::MinTimestampDate() { return DateTime(1970, 1, 1); }

int64_t GameDate::MinTimestamp() { return ToTimestamp(MinTimestampDate()); }

}  // namespace velmora
