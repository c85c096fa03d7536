#pragma once

#include "core/math/animation_curve.h"
#include "engine/view.h"

namespace velmora {

// Await these, or start them as a component's routine, so that they end with whatever they move.
namespace AnimationUtils {

// Calls once a frame with the curve's value; the last call is for its end.
Task<> LerpValueOnCurve(float time, std::function<void(float)> onLerp, AnimationCurve curve);
// A curve that overshoots does not carry the value past its ends.
Task<> LerpBetweenValueRoutine(float a, float b, float time, std::function<void(float)> onLerp, AnimationCurve curve);
Task<> LerpBetweenValueRoutine(Vector2 a, Vector2 b, float time, std::function<void(float, float)> onLerp,
                               AnimationCurve curve);

}  // namespace AnimationUtils

}  // namespace velmora
