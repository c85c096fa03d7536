#include "screens/battle_view/cutscenes/double_tap.h"

#include "core/async/frame_loop.h"
#include "engine/scene/scene.h"
#include "screens/battle_view/cutscenes/timeline_manager.h"

namespace velmora {
namespace {

// Whether a tap now follows the last one closely enough, and remembers it.
bool IsDoubleTap(double& lastTimeClick) {
  const double now = FrameLoop::Current().RealTime();
  const bool isDouble = now - lastTimeClick < DOUBLE_TAP_SECONDS;
  lastTimeClick = now;
  return isDouble;
}

}  // namespace

void DoubleTapToSkip::Bind(Binder& b) {
  Component::Bind(b);
  b("RequestSkip", &DoubleTapToSkip::RequestSkip);
}

void DoubleTapToSkip::OnCreated() { lastTimeClick = FrameLoop::Current().RealTime(); }

void DoubleTapToSkip::OnTap(const engine::PointerEvent&) {
  if (IsDoubleTap(lastTimeClick)) RequestSkip();
}

void DoubleTapToSkip::RequestSkip() {
  if (const auto prompt = Object().Parent()) prompt->SetActive(false);
  if (const auto manager = GetScene().Root().GetInChildren<TimelineManager>()) manager->SkipRequested();
}

void DoubleTapListener::Bind(Binder& b) {
  Component::Bind(b);
  b("OnDoubleTapEvent", OnDoubleTapEvent);
}

void DoubleTapListener::OnTap(const engine::PointerEvent&) {
  if (IsDoubleTap(lastTimeClick)) OnDoubleTapEvent();
}

}  // namespace velmora
