#include "server/requests/text_checks.h"

#include <cstdint>
#include <optional>

#include "core/text/string_functions.h"

namespace velmora::server::TextChecks {
namespace {

// Each character of the text in turn; false as soon as `visit` says so or the text is not UTF-8.
template <class Visit>
bool EveryCharacter(std::string_view text, Visit visit) {
  for (size_t at = 0; at < text.size();) {
    const Utf8Character character = NextUtf8Character(text, at);
    if (!character.wellFormed || !visit(character.value)) return false;
  }
  return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The marks, embeddings, overrides and isolates that turn the direction of the text around them.
bool TurnsDirection(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Spaces of every width, and the characters that take no room or show nothing of themselves.
bool IsBlank(char32_t c) {
  switch (c) {
    case 0x20:
    case 0xA0:
    case 0xAD:
    case 0x034F:
    case 0x115F:
    case 0x1160:
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0x3164:
    case 0xFEFF:
    case 0xFFA0:
      return true;
    default:
      return (c >= 0x2000 && c <= 0x200D) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F);
  }
}

// "<" with a letter or "/" after it, and a ">" later on: what a rich text would read as a tag.
bool HasTag(std::string_view text) {
  for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
    if (open + 1 >= text.size()) return false;
    const char next = text[open + 1];
    const bool startsTag = next == '/' || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
    if (startsTag && text.find('>', open) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool IsShownText(std::string_view text, size_t maxCharacters, bool allowLineBreaks) {
  bool seen = false;
  size_t count = 0;
  const bool allowed = EveryCharacter(text, [&](char32_t c) {
    if ((IsControl(c) && !(allowLineBreaks && c == '\n')) || TurnsDirection(c)) return false;
    seen = seen || (!IsBlank(c) && c != '\n');
    return ++count <= maxCharacters;
  });
  return allowed && seen && !HasTag(text);
}

bool HasNoControls(std::string_view text) {
  return EveryCharacter(text, [](char32_t c) { return !IsControl(c); });
}

}  // namespace velmora::server::TextChecks
