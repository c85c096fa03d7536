#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Archive;

// Channels run from 0 to 1. `Color{}` is transparent black; `Color(r, g, b)` is opaque.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  // From 0xRRGGBBAA.
  static constexpr Color FromRgba(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
  }
  // "#" and three, four, six or eight hexadecimal digits.
  static std::optional<Color> Parse(std::string_view text);

  static const Color WHITE, BLACK, CLEAR, GRAY, RED, GREEN, BLUE, YELLOW;

  uint32_t ToRgba() const;
  // Upper-case digits with no "#".
  std::string ToHexRgb() const;
  std::string ToHexRgba() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;

  // Written as its four channels; content may give a "#RRGGBB" text instead.
  void Serialize(Archive& archive);
};

inline constexpr Color Color::WHITE{1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::CLEAR{};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::RED{1, 0, 0};
inline constexpr Color Color::GREEN{0, 1, 0};
inline constexpr Color Color::BLUE{0, 0, 1};
inline constexpr Color Color::YELLOW{1, 0.92f, 0.016f};

Color Lerp(Color from, Color to, float t);

}  // namespace velmora
