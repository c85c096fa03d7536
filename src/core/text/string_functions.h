#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/enum.h"

namespace velmora {

// Texts are UTF-8; letter case is that of ASCII.
inline namespace StringExtensionMethods {

bool IsNullOrWhiteSpace(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// The text before the first separator, and the text after it; without one, the whole text and nothing.
std::pair<std::string, std::string> Cut(std::string_view text, char separator);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
// The number of characters, rather than bytes.
int32_t Utf8Length(std::string_view text);
// The text's UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

// One character of a UTF-8 text, the only decoder of it: `value` is what the bytes say, or U+FFFD for a byte that
// begins no character and for a character cut short by the end or by a byte that continues none. `wellFormed` is false
// for those, and also for an over-long form, a surrogate and a value past U+10FFFF, which keep what their bytes say.
struct Utf8Character {
  char32_t value = 0;
  bool wellFormed = false;
};
// The character that begins at `offset`, which moves past the bytes read: for one cut short, to the byte that cut it.
// `offset` must stand within the text.
Utf8Character NextUtf8Character(std::string_view text, size_t& offset);

// The whole text, apart from white space around it, must be the number.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "ABCd" gives "A B Cd".
std::string AddSpacesToCamelCase(std::string_view text);
// "HeroXPBoost" gives "Hero XPBoost", or "Hero XP Boost" with `preserveAcronyms`.
std::string PutSpacesBeforeCapitalLetters(std::string_view input, bool preserveAcronyms);
// "level2UpXP" gives "level 2 Up XP".
std::string SplitIntoWords(std::string_view identifier);
std::string FirstCharToUpper(std::string_view input);
std::string LastPathComponent(std::string_view path);
// The index of the n-th `c`, counting from 1, or -1.
int32_t IndexOfN(std::string_view text, char c, int32_t n);

// Base64 of any bytes. Decoding skips white space and gives nothing for malformed input.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view base64);
// Base64 of ASCII text: other characters become "?". Decoding throws for malformed input.
std::string EncodeTo64(std::string_view toEncode);
std::string DecodeFrom64(std::string_view encodedData);

}  // namespace StringExtensionMethods

inline namespace EnumExtensionMethods {

// The enumerator's name in words.
template <NamedEnum E>
std::string EnumToString(E value) {
  return SplitIntoWords(ToString(value));
}

}  // namespace EnumExtensionMethods

namespace EnumHelpers {

bool CheckDefined(const EnumInfo& names, int32_t value);

// For numbers from outside: one that the enumeration lacks is reported and gives the default.
template <NamedEnum E>
E SafeConvertInt(int32_t value, E defaultValue) {
  return CheckDefined(DescribeEnum(defaultValue), value) ? static_cast<E>(value) : defaultValue;
}

}  // namespace EnumHelpers
}  // namespace velmora
