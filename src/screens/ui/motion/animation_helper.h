#pragma once

#include <cstdint>
#include <functional>

#include "core/async/task.h"
#include "core/ownership/weak.h"

namespace velmora {

namespace engine {
class SceneObject;
}

// The smooth steps of the screens: slow to start, quick in the middle and slow to land, one step at the end of each
// frame. Await these, or start them as a component's routine, so that they end with whatever they move.
namespace AnimationHelper {

// How far a motion of 1 / durationMultiplier seconds has gone after that time, from 0 to 1: 3s² − 2s³ of the share s.
float SmoothShare(float elapsed, float durationMultiplier);

// Scales the object evenly from `from` to `to` over 1 / durationMultiplier seconds. Its first frame shows the object's
// own scale, as its x scale; it ends a frame after it showed `to`, or when the object goes.
Task<> SmoothObjectScale(float from, float to, Weak<engine::SceneObject> transform, float durationMultiplier);

// Counts a whole number from `from` to `to` over a second, showing each step; the steps round up, so a count upward
// reaches its end a little early. It ends having shown `to`, however large the numbers.
Task<> SmoothCount(int32_t from, int32_t to, std::function<void(int32_t)> show);

}  // namespace AnimationHelper

}  // namespace velmora
