/*
 * Turns numbers into short display texts: shortened amounts, signed percents, plurals, Roman
 * numerals and ranges. The functions keep no state, and some build on others: `GetRangeString`
 * prints what `ButifyRange` has widened.
 */
#include "core/text/number_text.h"

#include <array>

#include "core/math/mathf.h"
#include "core/text/format.h"

namespace velmora {

inline namespace NumbersExtensionMethods {

std::string ToGameString(int64_t number, GameStringShortenFormatCondition condition) {
  using enum GameStringShortenFormatCondition;
  const int64_t threshold = condition == From1K ? 1000 : condition == From10K ? 10'000 : 100'000;
  // Negative numbers lie below every threshold, so they are printed in full.
  if (condition == None || number < threshold) return Format("{0:n0}", number);
  if (number >= 1'000'000'000) return Format("{0:n0}M", number / 1'000'000);
  // Whole division cuts instead of rounding: 12,999 gives "12K". Below a billion the unit stays K,
  // so 999,999,999 gives "999,999K".
  if (number >= 10'000) return Format("{0:n0}K", number / 1000);
  // Reached with `From1K` alone, for 1,000 to 9,999. This one rounds: 1,250 gives "1.3K".
  return Format("{0:n1}K", static_cast<double>(number) / 1000);
}

// 47 with a `mod` of 10 gives 4 * 10 = 40. `mod` must not be 0.
int32_t ToNicePrice(int32_t number, int32_t mod) { return number / mod * mod; }

std::string ToGamePercentString(float number) { return Format("{0}{1}", number > 0 ? "+" : "", RoundToInt(number)); }

std::string AddSIfNeeded(int64_t number, std::string_view pluralPostfix) {
  return std::string(number >= 2 ? pluralPostfix : "");
}

std::string FormatWithPluralS(std::string_view toFormat, int64_t number, std::string_view pluralPostfix) {
  return std::string(toFormat) + AddSIfNeeded(number, pluralPostfix);
}

std::string WithHTMLColor(std::string_view text, Color color) {
  return Format("<color=#{0}>{1}</color>", color.ToHexRgb(), text);
}

}  // namespace NumbersExtensionMethods

inline namespace IntExtensionMethods {

// For 47 the tens "IV" become "XL" and the units add "VII". A negative digit makes `at` throw.
std::string IntToRoman(int32_t num) {
  constexpr std::array<std::string_view, 10> UNITS = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  // The tens are the units written one order up: I, V and X become X, L and C.
  std::string tens(UNITS.at(num % 100 / 10));
  for (char& letter : tens) letter = letter == 'I' ? 'X' : letter == 'V' ? 'L' : 'C';
  return tens + std::string(UNITS.at(num % 10));
}

std::string Pluralize(int64_t num, std::string_view noun, std::string_view pluralSuffix) {
  return std::string(noun).append(num == 1 ? "" : pluralSuffix);
}

}  // namespace IntExtensionMethods

inline namespace TupleExtensionMethods {

std::pair<int32_t, int32_t> ButifyRange(std::pair<int32_t, int32_t> range) {
  // The lower bound alone picks the step: 1234 to 5678 goes by hundreds and becomes 1200 to 5700.
  const int32_t step = range.first <= 100 ? 1 : range.first <= 1000 ? 10 : 100;
  // Divides as floats, since whole division would drop the remainder that the rounding up needs.
  const auto inSteps = [step](int32_t value) { return static_cast<float>(value) / static_cast<float>(step); };
  return {step * FloorToInt(inSteps(range.first)), step * CeilToInt(inSteps(range.second))};
}

std::string GetRangeString(std::pair<int32_t, int32_t> range) {
  const auto [low, high] = ButifyRange(range);
  return low == high ? std::to_string(low) : Format("{0}-{1}", low, high);
}

}  // namespace TupleExtensionMethods
}  // namespace velmora
