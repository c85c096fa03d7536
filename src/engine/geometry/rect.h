#pragma once

#include <algorithm>

#include "core/math/vector2.h"

namespace velmora::engine {

// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

// An axis-aligned rectangle; y points up, so `min` is the bottom left corner.
struct Rect {
  Vector2 min;
  Vector2 max;

  static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return {Width(), Height()}; }
  Vector2 Center() const { return At({0.5f, 0.5f}); }
  // The point at these fractions of the width and the height.
  Vector2 At(Vector2 fraction) const { return {min.x + Width() * fraction.x, min.y + Height() * fraction.y}; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  Rect Including(Vector2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  Rect Inset(const Insets& by) const {
    return {{min.x + by.left, min.y + by.bottom}, {max.x - by.right, max.y - by.top}};
  }
};

// Layout treats both directions alike by indexing a vector with one of these.
enum class Axis { X, Y };

inline float& Along(Vector2& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }
inline float Along(const Vector2& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }

}  // namespace velmora::engine
