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
  if (held <= CLICK_SECONDS && Distance(event.position, pressPoint) <= CLICK_DISTANCE) onClick(Object());
}

}  // namespace velmora
