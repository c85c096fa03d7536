#pragma once

#include <cmath>
#include <numbers>

#include "engine/geometry/rect.h"

namespace velmora::engine {

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

// A 2D transform: where the two unit axes and the origin end up.
struct Affine {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vector2 position, float degrees, Vector2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
  }

  Vector2 Direction(Vector2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vector2 Point(Vector2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  Vector2 Scale() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }

  // The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vector2 first = Point(rect.min);
    return Rect{first, first}
        .Including(Point(rect.max))
        .Including(Point({rect.min.x, rect.max.y}))
        .Including(Point({rect.max.x, rect.min.y}));
  }

  // A transform that has been scaled to nothing has no inverse; it then maps every point to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{{yAxis.y / determinant, -xAxis.y / determinant}, {-yAxis.x / determinant, xAxis.x / determinant}};
    inverse.origin = inverse.Direction({-origin.x, -origin.y});
    return inverse;
  }

  // Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace velmora::engine
