/*
 * Reads dotted text into a version and writes it back. The throwing parse rests on the optional
 * one, and both directions treat -1 as a part that is absent.
 */
#include "core/text/version.h"

#include <array>
#include <stdexcept>

#include "core/text/string_functions.h"

namespace velmora {

std::optional<Version> Version::TryParse(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '.');
  std::array<int32_t, 4> numbers = {0, 0, -1, -1};
  if (pieces.size() < 2 || pieces.size() > numbers.size()) return std::nullopt;
  for (size_t index = 0; index < pieces.size(); ++index) {
    // A failed parse becomes -1 too, so "1.x" and "1.-2" are both refused and no written part can
    // pass for an absent one.
    numbers[index] = ParseInt(pieces[index]).value_or(-1);
    if (numbers[index] < 0) return std::nullopt;
  }
  return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version Version::Parse(std::string_view text) {
  if (const auto version = TryParse(text)) return *version;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a version");
}

std::string Version::ToString() const {
  std::string text = std::to_string(major);
  for (const int32_t part : {minor, build, revision}) {
    if (part >= 0) text += "." + std::to_string(part);
  }
  return text;
}

}  // namespace velmora
