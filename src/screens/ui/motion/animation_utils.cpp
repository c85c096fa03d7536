/*
 * Drives a value along an animation curve once per frame until its time is up. The two range
 * versions start LerpValueOnCurve with a callback that maps the curve's value onto a range; the
 * Vector2 version runs the number version from 0 to 1 and uses the result as the share between
 * both points.
 */
#include "screens/ui/motion/animation_utils.h"

#include "core/async/frame_loop.h"
#include "core/math/mathf.h"

namespace velmora {

Task<> AnimationUtils::LerpValueOnCurve(float time, std::function<void(float)> onLerp, AnimationCurve curve) {
  // With a time of 0.25 and frames of 0.1 the curve is read at 0.4, 0.8 and then 1.
  for (float passed = 0; passed <= time;) {
    passed += FrameLoop::Current().DeltaTime();
    try {
      onLerp(curve.Evaluate(passed < time ? passed / time : 1));
    } catch (const std::exception&) {
      // What it moved has gone.
      co_return;
    }
    co_await NextFrame();
  }
}

Task<> AnimationUtils::LerpBetweenValueRoutine(float a, float b, float time, std::function<void(float)> onLerp,
                                               AnimationCurve curve) {
  return LerpValueOnCurve(
      time,
      [=](float value) {
        if (onLerp) onLerp(a + std::clamp(value, 0.0f, 1.0f) * (b - a));
      },
      std::move(curve));
}

Task<> AnimationUtils::LerpBetweenValueRoutine(Vector2 a, Vector2 b, float time,
                                               std::function<void(float, float)> onLerp, AnimationCurve curve) {
  return LerpBetweenValueRoutine(
      0.0f, 1.0f, time,
      [=](float share) {
        const Vector2 point = Lerp(a, b, share);
        if (onLerp) onLerp(point.x, point.y);
      },
      std::move(curve));
}

}  // namespace velmora
