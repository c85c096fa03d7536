/*
 * Does the calendar arithmetic, parsing, formatting and zone conversion for a time held as one
 * tick count and a kind. Sums pass through a clamping factory that keeps the count from 0 to
 * MAX_TICKS, so calendar parts can be taken by plain division. Conversions ask the device clock
 * for the offset at an instant, and the kind tells UTC from local readings.
 */
#include "core/time/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "core/text/format.h"
#include "core/time/device_clock.h"

namespace velmora {
namespace {

namespace chrono = std::chrono;

constexpr int64_t UNIX_EPOCH_DAYS = 719'162;
constexpr int64_t UNIX_EPOCH_TICKS = UNIX_EPOCH_DAYS * TimeSpan::TICKS_PER_DAY;
constexpr int64_t FILE_TIME_EPOCH_TICKS = 584'388 * TimeSpan::TICKS_PER_DAY;

constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return InRange(year, 1, 9999) && InRange(month, 1, 12) && InRange(day, 1, DateTime::DaysInMonth(year, month)) &&
         InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
}

TimeSpan OffsetAt(int64_t utcTicks) {
  return DeviceClock::UtcOffsetAt(utcTicks / TimeSpan::TICKS_PER_SECOND -
                                  UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND);
}

std::string FormatPart(const DateTime& time, char letter, size_t width) {
  const auto number = [width](int value) { return Format("{0:d" + std::to_string(width) + "}", value); };
  const auto name = [width](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
  switch (letter) {
    case 'y':
      return number(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return width <= 2 ? number(time.Month()) : name(MONTH_NAMES.at(time.Month() - 1));
    case 'd':
      return width <= 2 ? number(time.Day()) : name(EnumName(time.GetDayOfWeek()));
    case 'H':
      return number(time.Hour());
    case 'h':
      // Hour 0 gives 12, 12 stays 12 and 13 gives 1.
      return number((time.Hour() + 11) % 12 + 1);
    case 'm':
      return number(time.Minute());
    case 's':
      return number(time.Second());
    case 'f':
      // All seven digits are written with leading zeros and then cut, not rounded: 50 milliseconds
      // are 0500000, so fff gives 050.
      return Format("{0:d7}", time.Ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, width);
    case 't':
      return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, width);
    default:
      return std::string(width, letter);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!Exists(year, month, day, hour, minute, second) || !InRange(millisecond, 0, 999)) {
    throw std::out_of_range(Format("No such time: {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
  }
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + UNIX_EPOCH_DAYS;
  ticks = ((((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond) * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
  return time;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // AsUtc has to come first, since ToLocalTime returns a reading that is not UTC unchanged.
  return FromTicks(UNIX_EPOCH_TICKS).AsUtc().AddMilliseconds(static_cast<double>(milliseconds)).ToLocalTime();
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
  return (FromTicks(FILE_TIME_EPOCH_TICKS).AsUtc() + TimeSpan::FromTicks(fileTime)).ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // Each %n notes how far a complete form reached, so a text that stops in between fails the
  // length test below: 2027-03-01T09 leaves 10 used of 13 characters.
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d%n:%2d%n", &year, &month, &day, &used, &hour,
              &minute, &used, &second, &used);
  if (static_cast<size_t>(used) != text.size() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() { return DeviceClock::Now(); }

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }

DayOfWeek DateTime::GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from year 0, so 12 is January of year 1 and 119'999 is December of 9999.
  // The sum is 64-bit so that a large count cannot overflow it.
  const int months = static_cast<int>(std::clamp<int64_t>(int64_t{count} + Year() * 12 + Month() - 1, 12, 119'999));
  const int year = months / 12;
  const int month = months % 12 + 1;
  // Adding the distance between the two dates keeps the time of day and the kind: 31 January plus
  // one month is 28 or 29 February at the same hour.
  return *this + (DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) - Date());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // With the span bounded as well, the sum fits in 64 bits before FromTicks clamps it. FromTicks
  // gives a local time, so the kind is copied afterwards.
  DateTime sum = FromTicks(ticks + std::clamp(span.Ticks(), -MAX_TICKS, MAX_TICKS));
  sum.kind = kind;
  return sum;
}

DateTime DateTime::AsUtc() const {
  DateTime time = *this;
  time.kind = Kind::Utc;
  return time;
}

// A reading that happens twice, or never, counts as standard time unless it is known to be from the first time round.
TimeSpan DateTime::UtcOffset() const {
  if (IsUtc()) return {};
  // The reading is used as if it were UTC. While the zone is less than a day from UTC, samples a
  // day either side enclose the real instant, and equal ones are taken to mean no change of
  // clocks.
  const TimeSpan before = OffsetAt(ticks - TimeSpan::TICKS_PER_DAY);
  const TimeSpan after = OffsetAt(ticks + TimeSpan::TICKS_PER_DAY);
  if (before == after) return before;
  const auto [standard, daylight] = std::minmax(before, after);
  const auto fits = [this](TimeSpan offset) { return OffsetAt(ticks - offset.Ticks()) == offset; };
  // An offset fits if it holds at the instant it yields. When clocks go back from +2 to +1 at
  // 01:00 UTC, 02:30 fits both, as 00:30 and 01:30 UTC; when they go forward at 01:00 UTC, 02:30
  // fits neither.
  return fits(daylight) && (kind == Kind::LocalBeforeSetBack || !fits(standard)) ? daylight : standard;
}

DateTime DateTime::ToUniversalTime() const { return (*this - UtcOffset()).AsUtc(); }

DateTime DateTime::ToLocalTime() const {
  if (!IsUtc()) return *this;
  const TimeSpan offset = OffsetAt(ticks);
  DateTime local = FromTicks(ticks + offset.Ticks());
  // Without the mark, the first of two equal readings would convert back with the standard offset,
  // to a later instant.
  if (local.UtcOffset() != offset) local.kind = Kind::LocalBeforeSetBack;
  return local;
}

int64_t DateTime::ToUnixMilliseconds() const {
  // Dividing before subtracting rounds down before 1970 too, as ticks are never negative: half a
  // millisecond before the epoch gives -1, not 0.
  return ToUniversalTime().ticks / TimeSpan::TICKS_PER_MILLISECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_MILLISECOND;
}

int64_t DateTime::ToFileTime() const { return std::max<int64_t>(ToUniversalTime().ticks - FILE_TIME_EPOCH_TICKS, 0); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    if (pattern.front() == '\'') {
      // Without a closing quote the rest of the pattern is copied, and the minimum below keeps the
      // length within it.
      const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
      text += quoted;
      length = std::min(quoted.size() + 2, pattern.size());
    } else {
      text += FormatPart(*this, pattern.front(), length);
    }
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace velmora
