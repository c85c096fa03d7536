/*
 * Numeric helpers for rounding, easing and ranges. The conversions to whole numbers from `double`
 * share `Saturate`, which takes the value after it has been rounded.
 */
#include "core/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // The largest `int64_t` becomes 2^63 as a double, one more than the type holds, so equality must
  // saturate too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace

inline namespace Mathf {

int32_t RoundToInt(double value) { return Saturate<int32_t>(std::nearbyint(value)); }
int32_t FloorToInt(double value) { return Saturate<int32_t>(std::floor(value)); }
int32_t CeilToInt(double value) { return Saturate<int32_t>(std::ceil(value)); }
// The cast itself drops the fraction towards zero: -2.7 gives -2, where `FloorToInt` gives -3.
int32_t TruncateToInt(double value) { return Saturate<int32_t>(value); }
int64_t RoundToLong(double value) { return Saturate<int64_t>(std::nearbyint(value)); }
int64_t TruncateToLong(double value) { return Saturate<int64_t>(value); }
int32_t SaturateToInt(int64_t value) { return static_cast<int32_t>(Clamp(value, INT32_MIN, INT32_MAX)); }
float Round(float value) { return std::nearbyint(value); }

double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  // The tolerance is relative, so 1e-7 does not pass for 0. The floor lets two zeros pass the
  // strict comparison.
  return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return target > current ? current + maxDelta : current - maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Flooring wraps negatives upwards: -1 with length 3 gives 2. The clamp catches rounding errors at
// the edges.
float Repeat(float t, float length) { return length > 0 ? Clamp(t - std::floor(t / length) * length, 0, length) : 0; }

// Solves the spring's motion exactly over `deltaTime` instead of stepping it, so a long frame does
// not make it blow up. The lower limit on `smoothTime` avoids a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const float offset = current - target;
  const float impulse = (velocity + omega * offset) * deltaTime;
  const float newOffset = (offset + impulse) * decay;
  // A change of sign means the target was passed; the result then lands on it and the velocity is
  // dropped.
  const bool overshoots = offset * newOffset < 0;
  velocity = overshoots ? 0 : (velocity - omega * impulse) * decay;
  return overshoots ? target : target + newOffset;
}

}  // namespace Mathf

namespace MathHelpers {

int32_t ConvertRange(int32_t oldMin, int32_t oldMax, int32_t newMin, int32_t newMax, int32_t oldValue) {
  if (oldMax == oldMin) return newMin;
  // Multiplying before dividing keeps the precision: 1 in 0..3 maps to 33 in 0..100. Values
  // outside the old range extrapolate.
  return SaturateToInt(newMin + (int64_t{oldValue} - oldMin) * (int64_t{newMax} - newMin) / (int64_t{oldMax} - oldMin));
}

std::pair<int32_t, int32_t> GetNumberBounds(int32_t index, int32_t startNumber, int32_t size) {
  // Integer division finds the block: index 7, start 1 and size 5 give 6 to 10.
  const int32_t blockStart = size == 0 ? 0 : size * ((index - startNumber) / size);
  return {startNumber + blockStart, size + blockStart};
}

}  // namespace MathHelpers
}  // namespace velmora
