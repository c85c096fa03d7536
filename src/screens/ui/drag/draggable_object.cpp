/*
 * Turns pointer events into a drag of the object, of a separate handle, or of neither with a line
 * drawn to the finger. WantsDrag lets a drag start once the press noted by OnTouched has lasted
 * long enough. OnBeginDrag keeps the start and switches the marks on through ShowDragMarks, which
 * also sets isDragging; OnDrag and OnEndDrag do nothing while that flag is false. A drag ends
 * through OnEndDrag, or through OnDisabled when it is cut short.
 */
#include "screens/ui/drag/draggable_object.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/geometry/affine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "screens/ui/drag/draggable_collider.h"

namespace velmora {

void BasicDraggableObject::Bind(Binder& b) {
  Component::Bind(b);
  b("onDragBegin", onDragBegin);
  b("onDrag", onDrag);
  b("onDragEnd", onDragEnd);
}

void DraggableObject::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("DragChangesPosition", DragChangesPosition);
  b.Optional("DragLine", DragLine);
  b.Optional("DragHandle", DragHandle);
  b.Optional("divider", divider);
  b.Optional("holdSeconds", holdSeconds);
  b("onObjectDragBegin", onObjectDragBegin);
  b("duringObjectDrag", duringObjectDrag);
  b("afterObjectDraggedEvent", afterObjectDraggedEvent);
  b("onCancelDraggedEvent", onCancelDraggedEvent);
  b("ReturnToOriginalPosition", &DraggableObject::ReturnToOriginalPosition);
}

void DraggableObject::OnStarted() {
  // Until this lookup has run, getCollidedTarget gives no target.
  dragCollider = Object().Get<DraggableCollider>();
  isDragging = false;
}

void DraggableObject::OnTouched() { touchedAt = FrameLoop::Current().RealTime(); }

bool DraggableObject::WantsDrag(const PointerEvent& /*event*/) const {
  // A drag that would move nothing, draw nothing and tell nobody is left to whatever lies beneath.
  const bool showsOrTells = DragChangesPosition || DragLine || DragHandle || onObjectDragBegin.HasHandlers() ||
                            duringObjectDrag.HasHandlers() || afterObjectDraggedEvent.HasHandlers();
  // touchedAt is -1 before the first touch; without that test, a clock at 5 s would count as a
  // press of 6 s. With holdSeconds 0.3 and a touch at 10.0, a drag is refused at 10.2 and allowed
  // at 10.5.
  return showsOrTells && touchedAt >= 0 && FrameLoop::Current().RealTime() - touchedAt >= holdSeconds;
}

Vector2 DraggableObject::PointerWorldPoint(const PointerEvent& event) const {
  return GetEngine().GetViewport().ToWorld(event.position);
}

void DraggableObject::OnBeginDrag(const PointerEvent& /*event*/) {
  startDragPosition = Object().LocalPosition();
  currentDragPosition = startDragPosition;
  // Raised before the marks come on, so handlers still see IsDragging() as false and get no drop
  // target.
  onObjectDragBegin(Object(), DraggableEventArgs(startDragPosition, startDragPosition, {}));
  ShowDragMarks(true);
}

void DraggableObject::OnDrag(const PointerEvent& event) {
  if (!isDragging) return;
  const Vector2 pointer = PointerWorldPoint(event);
  currentDragPosition = pointer;
  // Read before the object moves: with DragChangesPosition set, a later reading would equal the
  // pointer and leave no direction for the line.
  const Vector2 start = Object().WorldPosition();
  if (DragChangesPosition) Object().SetWorldPosition(pointer);
  if (DragHandle) {
    DragHandle->SetWorldPosition(pointer);
    // The handle has moved: what it lies on now, rather than at the last frame.
    if (const auto collider = DragHandle->Get<DraggableCollider>()) collider->UpdateContacts();
  } else if (dragCollider) {
    dragCollider->UpdateContacts();
  }
  if (DragLine) {
    const Vector2 way = pointer - start;
    if (const auto line = DragLine->Get<SpriteRenderer>()) {
      // Only the length changes, the thickness stays: a distance of 300 with a divider of 100
      // gives a width of 3.
      line->SetDrawSize({Distance(Object().WorldPosition(), pointer) / divider, line->DrawSize().y});
    }
    float angle = 0;
    // A zero-length way would divide by zero, so it keeps the angle 0. The clamp stops a rounding
    // error just past 1 from turning acos into NaN.
    if (way.Magnitude() >= MIN_LINE_VECTOR) angle = std::acos(std::clamp(way.x / way.Magnitude(), -1.0f, 1.0f));
    // acos gives only 0 to 180 degrees, so the sign comes from y: a pointer straight below the
    // start gives 90, turned into -90.
    if (pointer.y < start.y) angle = -angle;
    DragLine->SetRotation(angle / RADIANS_PER_DEGREE);
  }
  duringObjectDrag(Object(), DraggableEventArgs(startDragPosition, pointer, getCollidedTarget()));
}

void DraggableObject::OnEndDrag(const PointerEvent& event) {
  if (!isDragging) return;
  currentDragPosition = PointerWorldPoint(event);
  // Sent while the collider is still enabled, with the target from its latest contact check; no
  // new check is made here.
  afterObjectDraggedEvent(Object(), DraggableEventArgs(startDragPosition, currentDragPosition, getCollidedTarget()));
  ShowDragMarks(false);
}

void DraggableObject::OnDisabled() {
  if (!isDragging) return;
  onCancelDraggedEvent(Object(), std::nullopt);
  // The handle and the line are objects of their own, and would stay on the screen after a drag that is over.
  ShowDragMarks(false);
}

Weak<SceneObject> DraggableObject::getCollidedTarget() const {
  // The object needs a collider of its own even when the handle's is the one asked.
  if (!dragCollider) return {};
  const Weak<DraggableCollider> collider = DragHandle ? DragHandle->Get<DraggableCollider>() : dragCollider;
  return collider ? collider->SelectedTarget() : Weak<SceneObject>{};
}

void DraggableObject::ReturnToOriginalPosition() { Object().SetLocalPosition(startDragPosition); }

void DraggableObject::ShowDragMarks(bool toShow) {
  isDragging = toShow;
  if (dragCollider) dragCollider->SetEnabled(toShow);
  if (DragLine) DragLine->SetActive(toShow);
  if (DragHandle) DragHandle->SetActive(toShow);
}

}  // namespace velmora
