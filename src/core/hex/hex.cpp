/*
 * Supplies the hex tables, distance, rounding and line drawing. A line is a row of interpolated
 * points, each rounded back to a hex.
 */
#include "core/hex/hex.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/math/mathf.h"

namespace velmora {

constinit const std::array<Hex, Hex::DIRECTION_COUNT> Hex::DIRECTIONS = {
    {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}}};

constinit const std::array<Hex, Hex::DIRECTION_COUNT> Hex::DIAGONALS = {
    {{2, -1, -1}, {1, -2, 1}, {-1, -1, 2}, {-2, 1, 1}, {-1, 2, -1}, {1, 1, -2}}};

void Hex::ThrowNotOnPlane() { throw std::invalid_argument("q + r + s must be 0"); }

// Each step changes two coordinates by 1, so the sum counts it twice: (0,0,0) to (2,-1,-1) gives 4
// / 2 = 2.
int32_t Hex::Distance(Hex b) const { return (std::abs(q - b.q) + std::abs(r - b.r) + std::abs(s - b.s)) / 2; }

FractionalHex::FractionalHex(double q, double r, double s) : q(q), r(r), s(s) {
  if (RoundToInt(q + r + s) != 0) Hex::ThrowNotOnPlane();
}

Hex FractionalHex::HexRound() const {
  const int32_t nearQ = RoundToInt(q);
  const int32_t nearR = RoundToInt(r);
  const int32_t nearS = RoundToInt(s);
  const double offQ = std::abs(nearQ - q);
  const double offR = std::abs(nearR - r);
  const double offS = std::abs(nearS - s);
  // Rounding separately can break the zero sum, so the coordinate that moved furthest is derived
  // from the others. (0.4, 0.4, -0.8) rounds to (0, 0, -1); r replaces its value on the tie with
  // q, giving (0, 1, -1).
  if (offQ > offR && offQ > offS) return {-nearR - nearS, nearR, nearS};
  if (offR > offS) return {nearQ, -nearQ - nearS, nearS};
  return {nearQ, nearR, -nearQ - nearR};
}

FractionalHex FractionalHex::HexLerp(FractionalHex b, double t) const {
  return {q * (1 - t) + b.q * t, r * (1 - t) + b.r * t, s * (1 - t) + b.s * t};
}

std::vector<Hex> FractionalHex::HexLinedraw(Hex a, Hex b) {
  // A line that runs along an edge between hexes is pushed to the same side all the way.
  const auto nudged = [](Hex hex) { return FractionalHex(hex.q + 1e-6, hex.r + 1e-6, hex.s - 2e-6); };
  const int32_t distance = a.Distance(b);
  // The minimum of 1 avoids a division by zero when `a` equals `b`; the line is then that one hex.
  const double step = 1.0 / std::max(distance, 1);
  std::vector<Hex> line;
  for (int32_t i = 0; i <= distance; ++i) line.push_back(nudged(a).HexLerp(nudged(b), step * i).HexRound());
  return line;
}

}  // namespace velmora
