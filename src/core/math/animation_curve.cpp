/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic.
 * `Evaluate` handles the ends and relies on the order of the keys, which `Fields` checks on
 * reading.
 */
#include "core/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "core/json/archive.h"

namespace velmora {
namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  const float rise = to.value - from.value;
  // Slopes are scaled from per unit of time to per segment. A missing one becomes `rise`, and with
  // both missing `bend` is 0 and the line is straight.
  const float startSlope = from.outTangent ? *from.outTangent * span : rise;
  const float endSlope = to.inTangent ? *to.inTangent * span : rise;
  if (std::isinf(startSlope) || std::isinf(endSlope)) return from.value;
  const float t = (time - from.time) / span;
  const float bend = (1 - t) * (startSlope - rise) - t * (endSlope - rise);
  // With both slopes 0, from 0 to 1 at t = 0.25, `bend` is -0.5 and the result 0.15625.
  return from.value + t * (rise + (1 - t) * bend);
}

}  // namespace

void Keyframe::Fields(Archive& a) {
  a("time", time);
  a("value", value);
  a("inTangent", inTangent);
  a("outTangent", outTangent);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so the span handed to `Interpolate` is above zero
  // even where two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Interpolate(*std::prev(next), *next, time);
}

void AnimationCurve::Fields(Archive& a) {
  a("keys", keys);
  if (a.IsReading() && !std::ranges::is_sorted(keys, {}, &Keyframe::time)) a.Fail("keys must ascend in time");
}

}  // namespace velmora
