/*
 * Converts colours between float channels, packed 0xRRGGBBAA numbers and hexadecimal text. `Parse`
 * and the two hex writers go through the packed form, while `Serialize` chooses between text and
 * four named channels.
 */
#include "core/math/color.h"

#include <charconv>

#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"

namespace velmora {
namespace {

struct Channels {
  Color& color;

  void Fields(Archive& a) {
    a("r", color.r);
    a("g", color.g);
    a("b", color.b);
    a("a", color.a);
  }
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::string digits;
  // Short forms double each digit: "#F80" becomes FF8800, and the next line adds FF for an opaque
  // alpha.
  for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is not a hexadecimal digit, so `ptr` short of
  // `end` means bad text.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return FromRgba(rgba);
}

uint32_t Color::ToRgba() const {
  // Clamping keeps a channel within its own eight bits. 0.5 gives 127.5, which rounds to the even
  // 128.
  const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
  return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

std::string Color::ToHexRgb() const { return Format("{0:X6}", ToRgba() >> 8); }

std::string Color::ToHexRgba() const { return Format("{0:X8}", ToRgba()); }

void Color::Serialize(Archive& archive) {
  if (!archive.IsText()) {
    Channels channels{*this};
    return archive.Value(channels);
  }
  std::string text;
  archive.Value(text);
  const auto parsed = Parse(text);
  if (!parsed) archive.Fail("expected a colour such as \"#FCC20C\"");
  *this = *parsed;
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace velmora
