/*
 * Eases an object's scale or a shown number towards a target, one step a frame, in tasks that add
 * up frame time and turn it into a share through SmoothShare.
 */
#include "screens/ui/motion/animation_helper.h"

#include <algorithm>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace velmora {

// The multiplier is a speed: 2 finishes in half a second. At elapsed 0.125 the share is 0.25,
// eased to 0.15625.
float AnimationHelper::SmoothShare(float elapsed, float durationMultiplier) {
  const float share = std::clamp(elapsed * durationMultiplier, 0.0f, 1.0f);
  return 3 * share * share - 2 * share * share * share;
}

Task<> AnimationHelper::SmoothObjectScale(float from, float to, Weak<engine::SceneObject> transform,
                                          float durationMultiplier) {
  if (!transform) co_return;
  float value = transform->Scale().x;
  // The object may go away during a wait, so it is tested again each frame.
  for (float elapsed = 0; transform;) {
    if (value == to) {
      transform->SetScale(to);
      co_await WaitForEndOfFrame();
      co_return;
    }
    transform->SetScale(value);
    elapsed += FrameLoop::Current().DeltaTime();
    const float share = SmoothShare(elapsed, durationMultiplier);
    // At share 1 this is exactly `to`, which ends the loop.
    value = to * share + from * (1 - share);
    co_await WaitForEndOfFrame();
  }
}

// Rounds up: from 0 to 10, share 0.25 shows 3.
Task<> AnimationHelper::SmoothCount(int32_t from, int32_t to, std::function<void(int32_t)> show) {
  int32_t tempValue = from;
  for (float timeDelta = 0; tempValue != to;) {
    show(tempValue);
    timeDelta += FrameLoop::Current().DeltaTime();
    const float share = SmoothShare(timeDelta, 1);
    // A float holds whole numbers exactly only up to 2^24: past that the last step could miss `to` and count for ever.
    tempValue = share >= 1 ? to : CeilToInt(share * static_cast<float>(to) + (1 - share) * static_cast<float>(from));
    co_await WaitForEndOfFrame();
  }
  show(to);
}

}  // namespace velmora
