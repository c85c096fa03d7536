/*
 * Reads typed values out of attribute text. Word lists are cut by TakeWord and numbers go through
 * ParseNumber, and the ParseValue overloads build on these. A ParseValue that returns false leaves
 * its output as it was, so what the caller had there survives bad text.
 */
#include "engine/templates/values.h"

#include <array>
#include <cctype>
#include <charconv>

namespace velmora::engine {
namespace {

constexpr std::string_view WORD_BREAKS = " ,\t\r\n";
constexpr std::string_view BLANKS = " \t\r\n";

// The whole text must be the number: "12px", an empty text and a value out of the type's range all
// fail. "3000000000" fails as int32_t but parses as int64_t.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

// Skips breaks, then cuts the word off the front of `text`. An empty word means the end, so "1,,2"
// has two words and no empty one between.
std::string_view TakeWord(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(WORD_BREAKS), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(WORD_BREAKS));
  text.remove_prefix(word.size());
  return word;
}

// Gives how many numbers there were, or 0 for bad text or too many.
size_t ParseFewNumbers(std::string_view text, std::array<float, 4>& numbers) {
  size_t count = 0;
  for (auto word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
    // The size is checked first, so a fifth word returns 0 before it could be written past the
    // array.
    if (count == numbers.size() || !ParseNumber(word, numbers[count++])) return 0;
  }
  return count;
}

}  // namespace

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto word = TakeWord(text); !word.empty(); word = TakeWord(text)) words.push_back(word);
  return words;
}

// Pieces are trimmed and blank ones left out: "a: b ::c" at ":" gives a, b and c. The separator
// must not be empty, or the text would never get shorter.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    const size_t first = piece.find_first_not_of(BLANKS);
    if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(BLANKS) - first + 1));
  }
  return pieces;
}

std::string SimplifiedName(std::string_view name) {
  std::string letters;
  for (const unsigned char c : name) {
    if (c != ' ' && c != '-' && c != '_') letters += static_cast<char>(std::tolower(c));
  }
  return letters;
}

bool SameName(std::string_view a, std::string_view b) { return a == b || SimplifiedName(a) == SimplifiedName(b); }

bool ParseNumbers(std::string_view text, std::vector<float>& numbers) {
  std::vector<float> parsed;
  for (const auto word : SplitWords(text)) {
    if (!ParseNumber(word, parsed.emplace_back())) return false;
  }
  // Handed over only when every word has parsed. Empty text succeeds and gives an empty list.
  numbers = std::move(parsed);
  return true;
}

bool ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

bool ParseValue(std::string_view text, int32_t& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, int64_t& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, double& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  for (size_t at = value.find("\\n"); at != value.npos; at = value.find("\\n", at)) value.replace(at, 2, "\n");
  return true;
}

bool ParseValue(std::string_view text, Vector2& value) {
  std::array<float, 4> n{};
  const size_t count = ParseFewNumbers(text, n);
  if (count != 1 && count != 2) return false;
  // With one number, count - 1 is 0, so it serves both axes: "8" gives 8, 8.
  value = {n[0], n[count - 1]};
  return true;
}

bool ParseValue(std::string_view text, Insets& value) {
  std::array<float, 4> n{};
  const size_t count = ParseFewNumbers(text, n);
  if (count == 0 || count == 3) return false;
  // The remainder repeats a short list: "8 4" gives 8, 4, 8, 4, and a single number goes to all
  // four.
  value = {n[0], n[1 % count], n[2 % count], n[3 % count]};
  return true;
}

bool ParseValue(std::string_view text, AnimationCurve& value) {
  AnimationCurve curve;
  for (const auto word : SplitWords(text)) {
    // Words are cut before the colon is looked for, so "0:1 1:0" is two keys, while "0: 1" fails.
    // Keys stay in the order written.
    const auto sides = SplitAt(word, ":");
    Keyframe& key = curve.keys.emplace_back(Keyframe{0, 0, 0, 0});
    if (sides.size() != 2 || !ParseNumber(sides[0], key.time) || !ParseNumber(sides[1], key.value)) return false;
  }
  value = std::move(curve);
  return true;
}

bool ParseEnumValue(std::string_view text, const EnumInfo& info, int32_t& value) {
  for (const auto& entry : info.Entries()) {
    if (!SameName(entry.name, text)) continue;
    value = entry.value;
    return true;
  }
  // No name matched, so a plain number is taken, without a check that an entry has it.
  return ParseNumber(text, value);
}

}  // namespace velmora::engine
