/*
 * Gives the viewport a camera to look through while it is enabled, and moves its eye about while
 * tremors last. Shake only adds a tremor; LateUpdate ages them all and sums them into the offset
 * that Eye adds to the object's position.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/sorting.h"
#include "engine/render/viewport.h"
#include "engine/templates/binder.h"

namespace velmora::engine {

void Camera::Bind(Binder& b) {
  b("orthographicSize", orthographicSize);
  b("depth", depth);
  b("background", background);
}

void Camera::SetOrthographicSize(float value) { orthographicSize = std::max(value, 0.001f); }

// Binding writes the field directly, past the setter, so the lower limit is applied here.
void Camera::OnInjected() { SetOrthographicSize(orthographicSize); }

void Camera::OnEnabled() {
  // A screen canvas follows the camera, so the camera cannot also follow the canvas.
  if (Object().GetInParents<Canvas>()) throw std::logic_error("A camera cannot stand in a canvas: " + Object().Path());
  GetEngine().GetViewport().AddCamera(*this);
}

void Camera::OnDisabled() { GetEngine().GetViewport().RemoveCamera(*this); }

Vector2 Camera::WorldToScreen(Vector2 world) const { return GetEngine().GetViewport().ToScreen(world); }

Vector2 Camera::ScreenToWorld(Vector2 screen) const { return GetEngine().GetViewport().ToWorld(screen); }

Rect Camera::VisibleRect() const {
  return Rect::Around(Eye(), GetEngine().GetViewport().Size() * (2 * orthographicSize / REFERENCE_SIZE.y));
}

void Camera::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
  tremors.push_back({magnitude, roughness, fadeIn, fadeOut});
}

void Camera::LateUpdate() {
  for (auto& tremor : tremors) tremor.age += DeltaTime();
  std::erase_if(tremors, [](const Tremor& tremor) { return tremor.age >= tremor.fadeIn + tremor.fadeOut; });
  shakeOffset = {0, 0};
  for (const auto& tremor : tremors) {
    // With a fade in of 1 second and a fade out of 2, the strength at 2 seconds is 1 - (2 - 1) / 2
    // = 0.5. A fade in of 0 takes the second branch, so nothing is divided by it.
    const float strength =
        tremor.age < tremor.fadeIn ? tremor.age / tremor.fadeIn : 1 - (tremor.age - tremor.fadeIn) / tremor.fadeOut;
    const float phase = tremor.age * tremor.roughness * 2 * std::numbers::pi_v<float>;
    const float reach = tremor.magnitude * strength * 2 * orthographicSize / REFERENCE_SIZE.y;
    // The upright swing has another rate and starting point, so that the eye does not sway along a
    // single line.
    shakeOffset = shakeOffset + Vector2{std::sin(phase), std::sin(phase * 1.37f + 1)} * reach;
  }
}

}  // namespace velmora::engine
