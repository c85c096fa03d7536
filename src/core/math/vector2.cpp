/*
 * The parts of the vectors that need a square root, clamping or an archive; the plain arithmetic
 * is in the header.
 */
#include "core/math/vector2.h"

#include <cmath>

#include "core/json/archive.h"
#include "core/math/mathf.h"

namespace velmora {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  const float length = Magnitude();
  return length > 1e-5f ? *this / length : Vector2{};
}

void Vector2::Fields(Archive& a) {
  a("x", x);
  a("y", y);
}

void Vector2Int::Fields(Archive& a) {
  a("x", x);
  a("y", y);
}

float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  const float distance = Distance(current, target);
  // From (0, 0) towards (3, 4) by 1 the factor is 0.2, giving (0.6, 0.8). The test for 0 prevents
  // a division by zero when `maxDistance` is negative.
  return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

}  // namespace velmora
