#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// A duration in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // These round to the nearest millisecond.
  static constexpr TimeSpan FromMilliseconds(double count) {
    constexpr double LIMIT = 9e14;
    const double bounded = count >= -LIMIT ? (count <= LIMIT ? count : LIMIT) : (count < 0 ? -LIMIT : 0);
    return TimeSpan(static_cast<int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)) * TICKS_PER_MILLISECOND);
  }
  static constexpr TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }
  static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
  static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }

  constexpr int64_t Ticks() const { return ticks; }
  // The parts, each with the duration's sign.
  constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TICKS_PER_DAY); }
  constexpr int32_t Hours() const { return static_cast<int32_t>(ticks / TICKS_PER_HOUR % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks / TICKS_PER_MINUTE % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks / TICKS_PER_SECOND % 60); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator*(int64_t factor) const { return TimeSpan(ticks * factor); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(int64_t ticks) : ticks(ticks) {}

  int64_t ticks = 0;
};

// A reading of the calendar and the wall clock, in ticks since 0001-01-01: local unless it came from
// `ToUniversalTime` or `UtcNow`. Arithmetic and comparison look only at the reading, so adding a day to midnight gives
// midnight whatever daylight saving does. Results are held within the years 1 to 9999.
class DateTime {
 public:
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  // Throws for a date that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime FromTicks(int64_t ticks);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return FromTicks(MAX_TICKS); }
  // These two give the local time of an instant.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromFileTime(int64_t fileTime);
  // "2027-03-01", optionally followed by "T09:00" or "T09:00:30".
  static std::optional<DateTime> Parse(std::string_view text);

  // The device clock. Rules ask the injected `ITimeProvider` instead.
  static DateTime Now();
  static DateTime UtcNow() { return Now().ToUniversalTime(); }
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  DayOfWeek GetDayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TICKS_PER_DAY); }
  // Midnight of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // The day is cut to the length of the new month.
  DateTime AddMonths(int count) const;

  bool IsUtc() const { return kind == Kind::Utc; }
  // The same reading, taken as UTC.
  DateTime AsUtc() const;
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  TimeSpan UtcOffset() const;
  int64_t ToUnixMilliseconds() const;
  // Ticks since 1601-01-01 UTC, the form of a few saved times.
  int64_t ToFileTime() const;

  // In a pattern, runs of y, M, d, H, h, m, s, f and t stand for the parts; text in single quotes is copied.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  // When the clocks go back, an hour's readings happen twice; `LocalBeforeSetBack` marks the first time round.
  enum class Kind : uint8_t { Local, LocalBeforeSetBack, Utc };

  int64_t ticks = 0;
  Kind kind = Kind::Local;
};

}  // namespace velmora
