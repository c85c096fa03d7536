#pragma once

#include <array>
#include <numbers>

#include "core/hex/hex.h"

// In a namespace of their own, since the interface has layouts and orientations too.
namespace velmora::HexLib {

struct HexPoint {
  double x = 0;
  double y = 0;
};

// The matrix from cube coordinates to the plane, its inverse, and the angle of corner 0 in sixths of a turn.
struct Orientation {
  double f0, f1, f2, f3;
  double b0, b1, b2, b3;
  double startAngle;
};

// Places hexes in the plane. A negative size mirrors its axis.
struct Layout {
  static constexpr double ROOT_3 = std::numbers::sqrt3;
  static constexpr Orientation HEX_POINTY{ROOT_3, ROOT_3 / 2, 0, 1.5, ROOT_3 / 3, -1.0 / 3, 0, 2.0 / 3, 0.5};
  static constexpr Orientation FLAT{1.5, 0, ROOT_3 / 2, ROOT_3, 2.0 / 3, 0, -1.0 / 3, ROOT_3 / 3, 0};

  Orientation orientation;
  HexPoint size;
  HexPoint origin;

  HexPoint HexToPixel(Hex h) const;
  FractionalHex PixelToHex(HexPoint p) const;
  HexPoint HexCornerOffset(int corner) const;
  std::array<HexPoint, 6> PolygonCorners(Hex h) const;
};

}  // namespace velmora::HexLib
