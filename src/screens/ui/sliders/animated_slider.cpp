/*
 * Moves a slider either at once or over a short routine, with one routine at a time in charge of
 * the value.
 */
#include "screens/ui/sliders/animated_slider.h"

#include <algorithm>

#include "engine/controls/slider.h"
#include "screens/ui/motion/animation_helper.h"

namespace velmora {

void AnimatedSlider::Bind(Binder& b) { b("smoothStep", smoothStep); }

void AnimatedSlider::OnCreated() {
  Component::OnCreated();
  mySlider = Get<Slider>();
}

void AnimatedSlider::SetValueAnimated(float newValue) {
  if (!IsActiveAndEnabled() || !mySlider) return;
  // A run still under way would go on writing its own values, so it is stopped first; the new one
  // starts from wherever the bar stands.
  StopAllRoutines();
  StartRoutine(Animate(mySlider->Value(), newValue));
}

void AnimatedSlider::SetValue(float newValue) {
  if (!IsActiveAndEnabled() || !mySlider) return;
  StopAllRoutines();
  mySlider->SetValue(newValue);
}

Task<> AnimatedSlider::Animate(float start, float end) {
  for (float t = 0; t < 1;) {
    // Doubling the time makes t reach 1 after half a second: a frame of 0.1 seconds adds 0.2. The
    // clamp below keeps a long last frame from overshooting the end.
    t += DeltaTime() * 2;
    const float u = std::clamp(t, 0.0f, 1.0f);
    if (smoothStep) {
      const float s = AnimationHelper::SmoothShare(u, 1);
      mySlider->SetValue((1 - s) * start + s * end);
    } else {
      mySlider->SetValue(start + u * (end - start));
    }
    if (t < 1) co_await NextFrame();
  }
}

}  // namespace velmora
