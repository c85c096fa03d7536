/*
 * Two-component vectors, in floats for geometry and in whole numbers for exact coordinates. The
 * arithmetic is `constexpr` and returns new values, and the compound operators are built on the
 * plain ones. `Fields` hands the components to an archive by name.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace velmora {

class Archive;

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  // Component by component.
  constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  // A zero divisor gives infinities or NaN, so test a length before dividing by it, as
  // `Normalized` does.
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  // Exact comparison, so results that differ only by rounding are unequal.
  bool operator==(const Vector2&) const = default;

  // Saves the square root where lengths are only compared.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const;
  // Zero for a vector too short to have a direction.
  Vector2 Normalized() const;

  void Fields(Archive& a);
};

struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
  // Orders by `x`, then `y`, which lets the type be a key in a sorted map.
  auto operator<=>(const Vector2Int&) const = default;

  void Fields(Archive& a);
};

float Distance(Vector2 a, Vector2 b);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);

}  // namespace velmora
