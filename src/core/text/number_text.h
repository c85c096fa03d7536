#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/math/color.h"
#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(GameStringShortenFormatCondition, None = 0, From1K = 1, From10K = 2, From100K = 3);

inline namespace NumbersExtensionMethods {

// "9,999", or from the condition's size on "1.2K", "123K" and "1,234M".
std::string ToGameString(int64_t number,
                         GameStringShortenFormatCondition condition = GameStringShortenFormatCondition::None);
// The multiple of `mod` next to `number` on the side of zero.
int32_t ToNicePrice(int32_t number, int32_t mod);
// "+12" or "-4"; the caller adds the percent sign.
std::string ToGamePercentString(float number);
// These two take the plural from 2 on.
std::string AddSIfNeeded(int64_t number, std::string_view pluralPostfix = "s");
std::string FormatWithPluralS(std::string_view toFormat, int64_t number, std::string_view pluralPostfix = "s");
std::string WithHTMLColor(std::string_view text, Color color);

}  // namespace NumbersExtensionMethods

inline namespace IntExtensionMethods {

// Of the last two digits.
std::string IntToRoman(int32_t num);
// Takes the plural for everything but 1.
std::string Pluralize(int64_t num, std::string_view noun, std::string_view pluralSuffix = "s");

}  // namespace IntExtensionMethods

inline namespace TupleExtensionMethods {

// Widens a range to round numbers.
std::pair<int32_t, int32_t> ButifyRange(std::pair<int32_t, int32_t> range);
std::string GetRangeString(std::pair<int32_t, int32_t> range);

}  // namespace TupleExtensionMethods
}  // namespace velmora
