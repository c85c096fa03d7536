/*
 * Turns counts of seconds or minutes, dates and time spans into display text, mostly by integer
 * division, so remainders below the smallest unit shown are cut, not rounded. The functions share
 * the unit constants below and otherwise work on their arguments alone, except that one reads the
 * current date and one keeps its results in a global cache.
 */
#include "core/time/time_formatter.h"

#include <cstdlib>

#include "core/collections/global_cache_manager.h"
#include "core/text/format.h"
#include "core/text/number_text.h"

namespace velmora::TimeFormatter {
namespace {

struct Unit {
  int64_t seconds;
  std::string_view singular;
  std::string_view plural;
  std::string_view suffix;
};

constexpr Unit SECOND{1, "second", "seconds", "S"};
constexpr Unit MINUTE{60, "minute", "minutes", "M"};
constexpr Unit HOUR{3600, "hour", "hours", "H"};
constexpr Unit DAY{86'400, "day", "days", "D"};

std::string Describe(int64_t value, const Unit& unit, bool shorten) {
  return GetTimeDescription(value, unit.singular, unit.plural, unit.suffix, shorten);
}

}  // namespace

std::pair<int64_t, std::string> GetSecondsDescription(int64_t seconds) {
  // Picks the largest unit that fits, up to hours: 59 gives 59 seconds, 60 gives 1 minute, and
  // 7199 gives 1 hour.
  const Unit& unit = seconds < MINUTE.seconds ? SECOND : seconds < HOUR.seconds ? MINUTE : HOUR;
  const int64_t count = seconds / unit.seconds;
  return {count, std::string(count == 1 ? unit.singular : unit.plural)};
}

std::string GetTimeDescription(int64_t seconds, bool shorten) {
  // Both limits are inclusive: 3600 reads "60 minutes 0 seconds" and 86400 reads "24 hours 0
  // minutes", while 90000 reads "1 day 1 hour".
  const auto [larger, smaller] = seconds <= HOUR.seconds  ? std::pair(MINUTE, SECOND)
                                 : seconds <= DAY.seconds ? std::pair(HOUR, MINUTE)
                                                          : std::pair(DAY, HOUR);
  return Describe(seconds / larger.seconds, larger, shorten) + " " +
         Describe(seconds % larger.seconds / smaller.seconds, smaller, shorten);
}

// Here the value is already counted in the given unit, unlike the overload above, which splits
// seconds into two units.
std::string GetTimeDescription(int64_t value, std::string_view singular, std::string_view plural,
                               std::string_view suffix, bool shorten) {
  return shorten ? Format("{0}{1}", value, suffix) : Format("{0} {1}", value, value == 1 ? singular : plural);
}

std::string DigitalClockFormatter(int64_t seconds) {
  // Whole days are dropped: 90061 seconds read "01:01:01", and exactly one day reads "00:00".
  const int64_t hours = seconds / HOUR.seconds % 24;
  // A remainder keeps the sign of a negative count, so it is stripped from each part: -65 reads
  // "01:05".
  const std::string rest = Format("{0:d2}:{1:d2}", std::abs(seconds / 60 % 60), std::abs(seconds % 60));
  return hours > 0 ? Format("{0:d2}:{1}", hours, rest) : rest;
}

std::string FormatTimer(int64_t seconds, bool shorten, int timeUnitCount) {
  std::string text;
  for (const Unit& unit : {DAY, HOUR, MINUTE, SECOND}) {
    const int64_t value = seconds / unit.seconds;
    seconds %= unit.seconds;
    if (value == 0 && text.empty()) continue;
    // Once a unit has been written, a zero one ends the text: 3605 seconds read "1 hour" even when
    // three units are allowed. The allowance is spent only on units that are not zero.
    if (value == 0 || timeUnitCount-- < 1) break;
    text += (text.empty() ? "" : " ") + Describe(value, unit, shorten);
  }
  return text;
}

std::string FormatGuildIntervalTimer(int64_t seconds) { return FormatTimer(seconds, false, 3); }

std::string FormatBoostTime(int32_t minutes, bool shorten) {
  // Hours are used only when they come out even: 120 minutes read "2h" in short form, but 90 read
  // "90m".
  const bool inHours = minutes % 60 == 0;
  const int32_t value = inHours ? minutes / 60 : minutes;
  if (shorten) return Format("{0}{1}", value, inHours ? "h" : "m");
  return Format("{0} {1}", value, FormatWithPluralS(inHours ? "hour" : "minute", value));
}

std::string FormatSecondsText(int64_t seconds) {
  auto& cache = GlobalCacheManager::Current().formatSecondsTextCache;
  if (const std::string* cached = cache.TryGet(seconds)) return *cached;
  const std::string text = seconds > HOUR.seconds
                               ? Format("{0}:{1:d2}:{2:d2}", seconds / HOUR.seconds, seconds / 60 % 60, seconds % 60)
                               : Format("{0}:{1:d2}", seconds / 60, seconds % 60);
  cache.Set(seconds, text);
  return text;
}

std::string FormatChatTime(DateTime date) {
  // Compares calendar days, not elapsed hours: a message from 23:59 is yesterday's two minutes
  // later. A date after today is written out in full.
  const int daysAgo = (DateTime::Now().Date() - date.Date()).Days();
  const std::string day = daysAgo == 0 ? "Today at" : daysAgo == 1 ? "Yesterday at" : date.ToString("MM/dd/yyyy");
  return day + date.ToString(" h:mm tt");
}

std::string FormatTimeAgo(TimeSpan delta) {
  const int32_t days = delta.Days();
  // Weeks are cut to whole ones, so 13 days count as 1.
  if (days > 6) return Format("{0} {1} ago", days / 7, FormatWithPluralS("week", days / 7));
  if (days >= 1) return Format("{0} {1} ago", days, FormatWithPluralS("day", days));
  if (delta.Hours() >= 1) return Format("{0}h ago", delta.Hours());
  if (delta.Minutes() >= 1) return Format("{0}m ago", delta.Minutes());
  return Format("{0}s ago", delta.Seconds());
}

}  // namespace velmora::TimeFormatter
