#include "screens/maps_view/explore/camera/overworld_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace velmora {

void OverworldCamera::Bind(Binder& b) {
  Component::Bind(b);
  b("camera", camera);
  b("minZoom", minZoom);
  b("maxZoom", maxZoom);
  b("followSharpness", followSharpness);
  b("wheelStep", wheelStep);
}

void OverworldCamera::OnStarted() { SnapToTarget(); }

void OverworldCamera::SetTarget(Weak<SceneObject> value) {
  target = value;
  if (target) lastTarget = target->WorldPosition();
  isFollowing = true;
}

void OverworldCamera::SetBounds(const Rect& value) {
  bounds = value;
  hasBounds = true;
  Object().SetWorldPosition(Clamped(Object().WorldPosition()));
}

void OverworldCamera::SnapToTarget() {
  if (target) Object().SetWorldPosition(Clamped(target->WorldPosition()));
}

float OverworldCamera::Zoom() const { return camera->OrthographicSize(); }

void OverworldCamera::SetZoom(float orthographicSize) {
  camera->SetOrthographicSize(std::clamp(orthographicSize, minZoom, maxZoom));
  Object().SetWorldPosition(Clamped(Object().WorldPosition()));
}

// The eye stays where the screen shows no more than half a tile of what lies beyond the map; a map smaller than the
// screen is centred.
Vector2 OverworldCamera::Clamped(Vector2 eye) const {
  if (!hasBounds) return eye;
  const Rect visible = camera->VisibleRect();
  const Vector2 half = visible.Size() * 0.5f;
  const auto axis = [](float value, float low, float high, float halfSize) {
    if (high - low <= halfSize * 2) return (low + high) / 2;
    return std::clamp(value, low + halfSize, high - halfSize);
  };
  return {axis(eye.x, bounds.min.x, bounds.max.x, half.x), axis(eye.y, bounds.min.y, bounds.max.y, half.y)};
}

void OverworldCamera::Drag() {
  const engine::Input& input = GetInput();
  if (input.WasPressedThisFrame() && !input.IsPointerOverUi()) {
    isDragging = true;
    lastPointer = input.PointerPosition();
  }
  if (!input.IsPointerDown()) isDragging = false;
  if (isDragging) {
    const Vector2 pointer = input.PointerPosition();
    if (pointer != lastPointer) {
      const Vector2 moved = camera->ScreenToWorld(pointer) - camera->ScreenToWorld(lastPointer);
      Object().SetWorldPosition(Clamped(Object().WorldPosition() - moved));
      lastPointer = pointer;
      isFollowing = false;
    }
  }
  if (input.WheelDelta() != 0 && !input.IsPointerOverUi())
    SetZoom(Zoom() * std::pow(1.0f - wheelStep, input.WheelDelta()));
}

void OverworldCamera::LateUpdate() {
  Drag();
  if (!target) return;
  const Vector2 goal = target->WorldPosition();
  if (goal != lastTarget) {
    lastTarget = goal;
    isFollowing = true;
  }
  if (!isFollowing) return;
  const Vector2 eye = Object().WorldPosition();
  const float share = std::min(1.0f, followSharpness * DeltaTime());
  Object().SetWorldPosition(Clamped(eye + (Clamped(goal) - eye) * share));
}

}  // namespace velmora
