#include "screens/battle_view/map/clickable_object.h"

#include "core/async/frame_loop.h"

namespace velmora {

void ClickableObject::Bind(Binder& b) { Component::Bind(b); }

void ClickableObject::OnPointerDown(const PointerEvent& event) {
  pressedAt = FrameLoop::Current().RealTime();
  pressPoint = event.position;
  onPress(Object());
}

void ClickableObject::OnPointerUp(const PointerEvent& event) {
  if (pressedAt < 0) return;
  const double held = FrameLoop::Current().RealTime() - pressedAt;
  pressedAt = -1;
  if (Distance(event.position, pressPoint) < CLICK_DISTANCE) Click(held > LONG_CLICK_MIN_SEC);
}

void ClickableObject::Click(bool isLongClick) {
  if (isLongClick) {
    onLongClick(Object());
  } else {
    onClick(Object());
  }
}

}  // namespace velmora
