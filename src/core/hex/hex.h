#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

// A hex in cube coordinates: q + r + s is 0.
struct Hex {
  static constexpr int DIRECTION_COUNT = 6;
  static const std::array<Hex, DIRECTION_COUNT> DIRECTIONS;
  static const std::array<Hex, DIRECTION_COUNT> DIAGONALS;

  int32_t q = 0;
  int32_t r = 0;
  int32_t s = 0;

  constexpr Hex() = default;
  // Throws unless the three add up to 0.
  constexpr Hex(int32_t q, int32_t r, int32_t s) : q(q), r(r), s(s) {
    if (q + r + s != 0) ThrowNotOnPlane();
  }

  // Throws outside 0 to 5.
  static Hex Direction(int direction) { return DIRECTIONS.at(direction); }

  Hex Add(Hex b) const { return {q + b.q, r + b.r, s + b.s}; }
  Hex Scale(int32_t k) const { return {q * k, r * k, s * k}; }
  Hex RotateLeft() const { return {-s, -q, -r}; }
  Hex RotateRight() const { return {-r, -s, -q}; }
  Hex Neighbor(int direction) const { return Add(Direction(direction)); }
  int32_t Distance(Hex b) const;

  bool operator==(const Hex&) const = default;

 private:
  friend struct FractionalHex;

  [[noreturn]] static void ThrowNotOnPlane();
};

// A point in cube space.
struct FractionalHex {
  double q;
  double r;
  double s;

  FractionalHex(double q, double r, double s);

  Hex HexRound() const;
  FractionalHex HexLerp(FractionalHex b, double t) const;
  // The hexes on the straight line from `a` to `b`, both included.
  static std::vector<Hex> HexLinedraw(Hex a, Hex b);
};

}  // namespace velmora

template <>
struct std::hash<velmora::Hex> {
  size_t operator()(const velmora::Hex& hex) const { return static_cast<size_t>(hex.q * 397 ^ hex.r); }
};
