#pragma once

#include <cstdint>

#include "core/time/time_provider.h"

namespace velmora {

// Saved and transmitted times are Unix milliseconds. A timestamp of 0 means never: it is past, and never future.
// Functions that take no clock use the project's `ITimeProvider`.
inline namespace DateTimeExtensionMethods {

int64_t ToTimestamp(DateTime date);
// Of a local time given in ticks; 0 stays 0.
int64_t ToTimestamp(int64_t ticks);
// Cut to whole seconds.
int64_t ToRoundedTimestamp(DateTime date);
// A value too large for a timestamp is taken as ticks, as old saves hold them.
DateTime LocalTimeFromTimestamp(int64_t time);
int64_t LocalTicksFromTimestamp(int64_t time);

int32_t LocalSecondsSinceTimestamp(int64_t timestamp);
float FloatLocalSecondsSinceTimestamp(int64_t timestamp);
// Never below 0.
int32_t LocalSecondsUntilTimestamp(int64_t timestamp);

bool IsInPast(int64_t timestamp);
bool IsInPast(int64_t timestamp, const ITimeProvider& timeProvider);
bool IsInFuture(int64_t timestamp);
bool IsInFuture(int64_t timestamp, const ITimeProvider& timeProvider);
// More than half a second ahead.
bool IsInDefiniteFuture(int64_t timestamp, const ITimeProvider& timeProvider);

// Both ends included.
bool InRange(DateTime date, DateTime startDate, DateTime endDate);
DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek);

// The project's clock; the device's where there is no project container.
const ITimeProvider& TimeProvider();

}  // namespace DateTimeExtensionMethods

// The time that stands for "no time yet": local midnight of 1970-01-01.
namespace GameDate {

DateTime MinTimestampDate();
int64_t MinTimestamp();

}  // namespace GameDate
}  // namespace velmora
