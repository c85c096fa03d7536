#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace velmora {

inline namespace Mathf {

// Conversions to whole numbers saturate, and NaN gives 0. Rounding sends a half to the even neighbour.
int32_t RoundToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
int32_t TruncateToInt(double value);
int64_t RoundToLong(double value);
int64_t TruncateToLong(double value);
int32_t SaturateToInt(int64_t value);
float Round(float value);
double Round(double value, int decimals = 0);

// Unlike `std::clamp` it accepts `min` above `max`, and then tests `min` first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Wraps `t` into 0..length.
float Repeat(float t, float length);
// Follows a target like a critically damped spring. `velocity` is kept by the caller between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Mathf

namespace MathHelpers {

int32_t ConvertRange(int32_t oldMin, int32_t oldMax, int32_t newMin, int32_t newMax, int32_t oldValue);
// Counting from 1, the first and last number of the block of `size` numbers that holds `index`.
std::pair<int32_t, int32_t> GetNumberBounds(int32_t index, int32_t startNumber, int32_t size);

}  // namespace MathHelpers

struct RangeType {
  int32_t lowerBound = 0;
  int32_t upperBound = 0;

  static const RangeType ONE;

  bool operator==(const RangeType&) const = default;
};

inline constexpr RangeType RangeType::ONE{1, 1};

}  // namespace velmora
