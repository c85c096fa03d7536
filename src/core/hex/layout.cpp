/*
 * Converts hexes to points by matrix, then size, then origin, and undoes these in reverse order on
 * the way back.
 */
#include "core/hex/layout.h"

#include <cmath>

namespace velmora::HexLib {

HexPoint Layout::HexToPixel(Hex h) const {
  const Orientation& m = orientation;
  return {(m.f0 * h.q + m.f1 * h.r) * size.x + origin.x, (m.f2 * h.q + m.f3 * h.r) * size.y + origin.y};
}

FractionalHex Layout::PixelToHex(HexPoint p) const {
  // Neither size may be zero.
  const double x = (p.x - origin.x) / size.x;
  const double y = (p.y - origin.y) / size.y;
  const double q = orientation.b0 * x + orientation.b1 * y;
  const double r = orientation.b2 * x + orientation.b3 * y;
  return {q, r, -q - r};
}

HexPoint Layout::HexCornerOffset(int corner) const {
  // The angle falls as the corner number rises: with a start angle of 0.5, corner 0 is at 30
  // degrees and corner 1 at -30.
  const double angle = 2 * std::numbers::pi * (orientation.startAngle - corner) / 6;
  return {size.x * std::cos(angle), size.y * std::sin(angle)};
}

std::array<HexPoint, 6> Layout::PolygonCorners(Hex h) const {
  const HexPoint centre = HexToPixel(h);
  std::array<HexPoint, 6> corners;
  for (int corner = 0; corner < 6; ++corner) {
    const HexPoint offset = HexCornerOffset(corner);
    corners[corner] = {centre.x + offset.x, centre.y + offset.y};
  }
  return corners;
}

}  // namespace velmora::HexLib
