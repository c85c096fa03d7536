/*
 * Runs a frame-by-frame routine that moves and scales the object in a straight line between two
 * poses.
 */
#include "screens/battle_view/map/scale_location_animation.h"

#include <algorithm>

namespace velmora {

Task<> ScaleLocationAnimation::ScaleAnimation(Vector2 startPosition, Vector2 endPosition, Vector2 startScale,
                                              Vector2 endScale, float speed) {
  return StartRoutine(Animate(startPosition, endPosition, startScale, endScale, speed));
}

Task<> ScaleLocationAnimation::Animate(Vector2 startPosition, Vector2 endPosition, Vector2 startScale, Vector2 endScale,
                                       float speed) {
  Object().SetWorldPosition(startPosition);
  Object().SetScale(startScale);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // Capped at 1 so that the last step lands exactly on the end pose: at speed 8 with frames of
    // 0.05 s, t runs 0.4, 0.8, 1. The speed must be above zero, or the loop never ends.
    t = std::min(1.f, t + speed * DeltaTime());
    Object().SetWorldPosition(startPosition + (endPosition - startPosition) * t);
    Object().SetScale(startScale + (endScale - startScale) * t);
  }
}

}  // namespace velmora
