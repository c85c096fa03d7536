/*
 * Measures each press from its start to its release, in time and distance, and raises the matching
 * click event.
 */
#include "screens/battle_view/map/clickable_object.h"

#include "core/async/frame_loop.h"

namespace velmora {

void ClickableObject::Bind(Binder& b) { Component::Bind(b); }

void ClickableObject::OnPointerDown(const PointerEvent& event) {
  clickTime = FrameLoop::Current().RealTime();
  originalScreenPosition = event.position;
  onObjectStartClick(Object());
}

void ClickableObject::OnPointerUp(const PointerEvent& event) {
  // A negative time means that no press is open, so a release without one, or a second release, is
  // ignored.
  if (clickTime < 0) return;
  const double held = FrameLoop::Current().RealTime() - clickTime;
  clickTime = -1;
  if (Distance(event.position, originalScreenPosition) < CLICK_DISTANCE) click(held > LONG_CLICK_MIN_SEC);
}

void ClickableObject::click(bool isLongClick) {
  if (isLongClick) {
    onObjectLongClicked(Object());
  } else {
    onObjectClicked(Object());
  }
}

}  // namespace velmora
