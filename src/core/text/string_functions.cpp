/*
 * Provides the text helpers: trimming, case, splitting, UTF-8 and UTF-16, number parsing, word
 * spacing and Base64. Letters and digits are told by their ASCII codes, so the locale has no say
 * and case changes leave the bytes of other characters alone. `ParseNumber` stands behind the
 * three number parsers, and `InsertBlanks` behind the functions that space out words, each with
 * its own rule. `FromBase64` tries a fast reader for plain input first and falls back on
 * libsodium, which decides whether the text is refused.
 */
#include "core/text/string_functions.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {
namespace {

constexpr char WHITE_SPACE[] = " \t\n\r\f\v";

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAscii(char c) { return (c & 0x80) == 0; }
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char c) { return (c & 0xC0) != 0x80; }
char Lowered(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Raised(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // `from_chars` refuses a leading plus, so it is stepped over. "+-5" keeps its plus and therefore
  // fails.
  const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
  const char* end = trimmed.data() + trimmed.size();
  Number number{};
  const auto result = std::from_chars(begin, end, number);
  // The whole text must be used up: "12a" gives nothing, and neither does a number out of range.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// Copies the text, with a blank before each character for which `startsWord(previous, current, next)` holds.
template <class StartsWord>
std::string InsertBlanks(std::string_view text, StartsWord startsWord) {
  std::string spaced;
  for (size_t at = 0; at < text.size(); ++at) {
    if (at > 0 && startsWord(text[at - 1], text[at], at + 1 < text.size() ? text[at + 1] : '\0')) spaced += ' ';
    spaced += text[at];
  }
  return spaced;
}

}  // namespace

inline namespace StringExtensionMethods {

bool IsNullOrWhiteSpace(std::string_view text) { return text.find_first_not_of(WHITE_SPACE) == std::string_view::npos; }

std::string Trim(std::string_view text) {
  // Blank text has to leave here, since the search below would find nothing and give npos as the
  // length to remove.
  if (IsNullOrWhiteSpace(text)) return "";
  text.remove_prefix(text.find_first_not_of(WHITE_SPACE));
  return std::string(text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lowered);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Raised);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lowered, Lowered); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Each round searches just the text that remains, so what was put in is not replaced again. An
  // empty `from` would match at once without end; it leaves the text as it is.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes an empty text give one empty piece, and "a,,b" give three.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Cuts at the first separator: "a=b=c" gives "a" and "b=c". Without one, the second part is empty.
std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
  std::string joined;
  for (const auto& piece : pieces) {
    // Compares addresses and not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

int32_t Utf8Length(std::string_view text) { return static_cast<int32_t>(std::ranges::count_if(text, StartsCharacter)); }

// Decodes the character at `offset`, which must lie inside the text, and moves `offset` past the
// bytes it used. At least one byte is used even on failure, so a caller's loop always advances.
Utf8Character NextUtf8Character(std::string_view text, size_t& offset) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading one bits give the length in bytes: none for ASCII, two to four for a sequence. A
  // single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return {lead, true};
  if (length == 1 || length > 4) return {REPLACEMENT, false};
  // Keeps the payload bits of the lead byte: for a length of 3 the mask is 0x0F.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // `offset` stays on the byte that broke the sequence, so that byte is read next as a lead of
    // its own.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return {REPLACEMENT, false};
    character = character << 6 | (text[offset++] & 0x3F);
  }
  // The fewest bytes that each value takes.
  constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  // A value written in more bytes than it needs is invalid: C0 80 decodes to 0, below the 0x80
  // where two bytes begin.
  return {character, character >= SHORTEST[length] && character <= 0x10FFFF && !isSurrogate};
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (size_t offset = 0; offset < text.size();) {
    char32_t character = NextUtf8Character(text, offset).value;
    // Four bytes can hold values up to 0x1FFFFF, more than a surrogate pair can express.
    if (character > 0x10FFFF) character = 0xFFFD;
    if (character >= 0x10000) {
      // 0x1F600 becomes 0xF600, whose upper bits give 0xD83D and whose lower ten give 0xDE00.
      character -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(character));
    }
  }
  return units;
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string AddSpacesToCamelCase(std::string_view text) {
  // Every capital counts, within acronyms too: "HTTPServer" becomes "H T T P Server".
  std::string spaced = InsertBlanks(text, [](char, char current, char) { return IsUpper(current); });
  return spaced.erase(0, spaced.find_first_not_of(WHITE_SPACE));
}

std::string PutSpacesBeforeCapitalLetters(std::string_view input, bool preserveAcronyms) {
  if (IsNullOrWhiteSpace(input)) return "";
  return InsertBlanks(input, [preserveAcronyms](char previous, char current, char next) {
    if (!IsUpper(current)) return false;
    // Within a run of capitals, a blank goes before the last one if a word starts there:
    // "HTTPServer" becomes "HTTP Server", or stays whole without `preserveAcronyms`. After
    // anything else, an existing blank is not doubled.
    return IsUpper(previous) ? preserveAcronyms && next != '\0' && !IsUpper(next) : previous != ' ';
  });
}

// Starts words at capitals and wherever digits and other characters meet: "HTTPServer2_go" becomes
// "HTTP Server 2 go".
std::string SplitIntoWords(std::string_view identifier) {
  std::string spaced = InsertBlanks(identifier, [](char previous, char current, char next) {
    return IsDigit(previous) != IsDigit(current) || (IsUpper(current) && (!IsUpper(previous) || IsLower(next)));
  });
  // Bytes outside ASCII count as separators as well.
  std::ranges::replace_if(spaced, [](char c) { return !IsUpper(c) && !IsLower(c) && !IsDigit(c); }, ' ');
  std::vector<std::string> words = Split(spaced, ' ');
  // Neighbouring blanks, such as those that "2_go" yields, leave empty pieces.
  std::erase(words, "");
  return Join(" ", words);
}

std::string FirstCharToUpper(std::string_view input) {
  return input.empty() ? "" : Raised(input.front()) + std::string(input.substr(1));
}

// Without a slash, npos plus one wraps to 0 and the whole path is returned; after a final slash
// nothing is left.
std::string LastPathComponent(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// `n` counts from 1: the second 'b' of "abcabc" is at 4. With `n` at 0 or below, the answer is 0
// for any text that is not empty.
int32_t IndexOfN(std::string_view text, char c, int32_t n) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (n <= 0 || (text[at] == c && --n == 0)) return static_cast<int32_t>(at);
  }
  return -1;
}

std::string ToBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // The length from libsodium includes a terminating null, which the string must not keep.
  text.pop_back();
  return text;
}

namespace {

// The value of each character of the alphabet, and 64 for the rest.
constexpr std::array<uint8_t, 256> BASE64_VALUES = [] {
  std::array<uint8_t, 256> values{};
  // Real values take six bits, so 64 sets a bit that none of them has.
  values.fill(64);
  constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < ALPHABET.size(); ++i) values[static_cast<uint8_t>(ALPHABET[i])] = static_cast<uint8_t>(i);
  return values;
}();

// Text of the alphabet alone, padded as it must be, as every encoder writes it: read a group of four at a time, which
// is several times faster than the general reader below. Anything else is left to that reader.
std::optional<std::string> FromPlainBase64(std::string_view base64) {
  if (base64.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && base64[base64.size() - 1 - padding] == '=') ++padding;
  const size_t characters = base64.size() - padding;
  std::string bytes;
  // Four characters make three bytes; a last group of three makes two, and one of two makes one.
  bytes.resize(characters / 4 * 3 + (characters % 4 == 0 ? 0 : characters % 4 - 1));
  char* out = bytes.data();
  const auto value = [&](size_t at) { return BASE64_VALUES[static_cast<uint8_t>(base64[at])]; };
  size_t at = 0;
  for (; at + 4 <= characters; at += 4) {
    const uint32_t a = value(at), b = value(at + 1), c = value(at + 2), d = value(at + 3);
    // A single test covers all four: bit 6 survives the OR if any character is outside the
    // alphabet, a misplaced '=' included.
    if ((a | b | c | d) >= 64) return std::nullopt;
    const uint32_t group = a << 18 | b << 12 | c << 6 | d;
    *out++ = static_cast<char>(group >> 16);
    *out++ = static_cast<char>(group >> 8);
    *out++ = static_cast<char>(group);
  }
  if (at == characters) return bytes;
  // The last group, of two or three characters: the bits past its last byte must be naught.
  const uint32_t a = value(at), b = value(at + 1), c = padding == 1 ? value(at + 2) : 0;
  if ((a | b | c) >= 64) return std::nullopt;
  const uint32_t group = a << 18 | b << 12 | c << 6;
  // "TQ==" gives 0x4D0000 and passes as "M"; "TR==" gives 0x4D1000, whose leftover bits would be
  // lost.
  if ((padding == 2 ? group & 0xFFFF : group & 0xFF) != 0) return std::nullopt;
  *out++ = static_cast<char>(group >> 16);
  if (padding == 1) *out = static_cast<char>(group >> 8);
  return bytes;
}

}  // namespace

std::optional<std::string> FromBase64(std::string_view base64) {
  // Must come before `FromPlainBase64`, which looks at the last character without checking that
  // there is one.
  if (base64.empty()) return "";
  if (std::optional<std::string> plain = FromPlainBase64(base64)) return plain;
  // Decoded bytes never outnumber the characters, so this is room enough until the real size is
  // known.
  std::string bytes(base64.size(), '\0');
  size_t size = 0;
  // Skips the listed white space, so Base64 broken into lines is read too. With a null end
  // pointer, leftover text is a failure.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), base64.data(), base64.size(),
                        WHITE_SPACE, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::string EncodeTo64(std::string_view toEncode) {
  std::string ascii;
  for (const char c : toEncode) {
    // Continuation bytes are dropped, so a character outside ASCII becomes one '?' however many
    // bytes it has.
    if (StartsCharacter(c)) ascii += IsAscii(c) ? c : '?';
  }
  return ToBase64(ascii);
}

std::string DecodeFrom64(std::string_view encodedData) {
  auto bytes = FromBase64(encodedData);
  if (!bytes) throw std::invalid_argument("The text is not Base64");
  std::ranges::replace_if(*bytes, [](char c) { return !IsAscii(c); }, '?');
  return *bytes;
}

}  // namespace StringExtensionMethods

// Reports an unnamed value and leaves the decision to the caller. A combination of flags without a
// name of its own counts as undefined.
bool EnumHelpers::CheckDefined(const EnumInfo& names, int32_t value) {
  if (!names.NameOf(value).empty()) return true;
  VortisanLogger::LogReportedError(
      Format("SafeConvertInt failure! Type={0} illegal value={1}.", names.TypeName(), value));
  return false;
}

}  // namespace velmora
