/*
 * Fills composite format strings, laying numbers out from their decimal digits. `FormatList`
 * copies plain text and hands each placeholder to `Fill`, which picks the argument, has it print
 * itself in the given style and pads the result. Numbers pass through `FormatNumber` into a
 * `Decimal`, which rounds and prints them for a letter style or for a picture. A placeholder that
 * cannot be read throws `FormatError`, so no partly filled text is returned.
 */
#include "core/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/text/string_functions.h"

namespace velmora {
namespace {

// A number as decimal digits, so that rounding sees what a reader sees and not the binary value.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  template <class Number>
  explicit Decimal(Number number) {
    // Fixed notation spells out every zero: the largest double takes 309 digits, the smallest 324
    // after the point.
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
      end = std::to_chars(buffer, std::end(buffer), number).ptr;
    } else {
      // With no precision given, this writes the shortest digits that read back as the same
      // number. So 1.005 rounds to 1.01, although its binary value lies just below 1.005.
      end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
    }
    negative = buffer[0] == '-';
    char* point = std::find(buffer, end, '.');
    whole.assign(buffer + negative, point);
    if (point != end) fraction.assign(point + 1, end);
  }

  // Moves the point two places: for 0.5 the fraction "5" becomes "500", its "50" joins the whole
  // part as "050" and "0" stays. `Print` strips the leading zero.
  void ToPercent() {
    fraction += "00";
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  // Works on the magnitude, with the carry running from the fraction into the whole part. For
  // 9.996 to two places, "99" turns to "00", "9" to "0", and the carry left over puts a 1 in
  // front: 10.00.
  void Round(size_t decimals) {
    bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carry) whole.insert(0, "1");
  }

  std::string Print(size_t minDigits, size_t minDecimals, size_t maxDecimals, bool grouped) {
    Round(maxDecimals);
    while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();
    // A whole part of zeros alone becomes empty, and `minDigits` decides whether any return: 0.5
    // prints as "0.5" with the picture "0.0" but as ".5" with "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    // Tested before zeros are padded in, so that -0.4 without decimals prints "0" and not "-0".
    const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (whole.size() < minDigits) whole.insert(0, minDigits - whole.size(), '0');
    for (size_t end = whole.size(); grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
  }
};

[[noreturn]] void ThrowMalformed(std::string_view format) {
  throw FormatError(fmt::format("Input string was not in a correct format: {}", format));
}

std::string ApplyPicture(Decimal number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(picture);
  const size_t end = picture.find_last_of("0#") + 1;
  const std::string_view digits = picture.substr(first, end - first);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  // A percent sign anywhere in the picture scales the number, and is itself copied with the
  // surrounding text: 0.125 with "0.##%" gives "12.5%".
  if (picture.find('%') != std::string_view::npos) number.ToPercent();
  const std::string text = number.Print(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'),
                                        fraction.size(), whole.find(',') != std::string_view::npos);
  return fmt::format("{}{}{}", picture.substr(0, first), text, picture.substr(end));
}

template <class Number>
std::string FormatNumber(Number value, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  Decimal number(value);
  if (style.empty()) return number.Print(1, 0, number.fraction.size(), false);

  const auto digits = ParseInt(style.substr(1));
  // A letter alone or followed by a number is a standard style, such as "n" or "n0"; everything
  // else is a picture.
  const bool isStandard = std::isalpha(static_cast<unsigned char>(style[0])) && (style.size() == 1 || digits);
  if (!isStandard) return ApplyPicture(number, style);
  const auto precision = [&](int fallback) {
    return static_cast<size_t>(std::clamp(digits.value_or(fallback), 0, 99));
  };
  switch (std::tolower(style[0])) {
    case 'n':
      return number.Print(1, precision(2), precision(2), true);
    case 'f':
      return number.Print(1, precision(2), precision(2), false);
    case 'p':
      number.ToPercent();
      return number.Print(1, precision(2), precision(2), true) + "%";
    case 'd':
      return number.Print(std::max<size_t>(precision(1), 1), 0, 0, false);
    case 'x':
      // A number with a fraction has no hexadecimal form here and leaves the switch to throw, as
      // an unknown letter does.
      if constexpr (std::is_integral_v<Number>) {
        const std::string hex = fmt::format("{:0{}x}", value, precision(1));
        return style[0] == 'X' ? ToUpper(hex) : hex;
      }
  }
  ThrowMalformed(style);
}

// `placeholder` is "index[,width][:style]"; a negative width pads on the right.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments, std::string_view format) {
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const size_t comma = head.find(',');
  const auto index = ParseInt(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  // A negative index turns into a huge unsigned one, so the comparison with the size rejects it
  // too. The width limit bounds the padding that a format can ask for.
  if (!index || !width || *width < -999 || *width > 999 || static_cast<size_t>(*index) >= arguments.size())
    ThrowMalformed(format);
  const std::string text =
      arguments[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
  if (*width == 0) return text;
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatArgument::ToString(std::string_view style) const {
  return std::visit(
      [style]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>) {
          return FormatNumber(held, style);
        } else {
          // A text ignores the style.
          return held;
        }
      },
      value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      // Takes one brace of a doubled pair; this increment and the loop's own step over both.
      text += format[at++];
    } else {
      const size_t close = format.find('}', at);
      if (letter == '}' || close == std::string_view::npos) ThrowMalformed(format);
      text += Fill(format.substr(at + 1, close - at - 1), arguments, format);
      at = close;
    }
  }
  return text;
}

}  // namespace velmora
