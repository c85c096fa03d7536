#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/time/date_time.h"

// Durations and dates as the player reads them.
namespace velmora::TimeFormatter {

// A count and its unit word: seconds, minutes or hours.
std::pair<int64_t, std::string> GetSecondsDescription(int64_t seconds);
// Always two units: "1 minute 30 seconds", or "1M 30S".
std::string GetTimeDescription(int64_t seconds, bool shorten = false);
std::string GetTimeDescription(int64_t value, std::string_view singular, std::string_view plural,
                               std::string_view suffix, bool shorten);
// "01:02:03", or "02:03" within the first hour of a day.
std::string DigitalClockFormatter(int64_t seconds);
// Up to `timeUnitCount` neighbouring units, from the largest that is not zero. Empty for no time at all.
std::string FormatTimer(int64_t seconds, bool shorten, int timeUnitCount);
std::string FormatGuildIntervalTimer(int64_t seconds);
std::string FormatBoostTime(int32_t minutes, bool shorten);
// "1:01:01", or "60:00" up to an hour.
std::string FormatSecondsText(int64_t seconds);
std::string FormatChatTime(DateTime date);
std::string FormatTimeAgo(TimeSpan delta);

}  // namespace velmora::TimeFormatter
