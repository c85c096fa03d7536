#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

class DraggableCollider;

// What a drag tells: where it began, where the finger is now, in world points, and the drop target under it.
struct DraggableEventArgs {
  DraggableEventArgs(Vector2 startPosition, Vector2 currentPosition, Weak<SceneObject> targetObject)
      : dragTargetObject(std::move(targetObject)),
        dragCurrentPosition(currentPosition),
        dragStartPosition(startPosition) {}

  Weak<SceneObject> dragTargetObject;
  Vector2 dragCurrentPosition;
  Vector2 dragStartPosition;
};

// Hands the three moments of a drag on to handlers named in a template.
class BasicDraggableObject : public Component, public IDragHandler {
 public:
  using DragEvent = Event<PointerEvent>;

  void Bind(Binder& b) override;
  void OnBeginDrag(const PointerEvent& event) override { onDragBegin(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onDragEnd(event); }

  DragEvent onDragBegin;
  DragEvent onDrag;
  DragEvent onDragEnd;
};

// Drags its object, or a handle that follows the finger, with a line that stretches from the object to the finger,
// and tells which drop target the handle (or the object) lies on. Nothing moves back by itself at the end.
class DraggableObject : public Component, public IDragHandler {
 public:
  // The dragged object, and what the drag tells; none when it was cut off.
  using ObjectDraggedEventHandler = Event<SceneObject&, std::optional<DraggableEventArgs>>;
  static constexpr float MIN_LINE_VECTOR = 1e-15f;

  void Bind(Binder& b) override;

  // The drop target under the handle, or else under the object; none without a collider here.
  Weak<SceneObject> getCollidedTarget() const;
  void ShowDragMarks(bool toShow);
  // A drag leaves the object where it was dropped; this puts it back where the drag took it from.
  void ReturnToOriginalPosition();
  bool IsDragging() const { return isDragging; }
  Vector2 StartDragPosition() const { return startDragPosition; }
  Vector2 CurrentDragPosition() const { return currentDragPosition; }

  bool WantsDrag(const PointerEvent& event) const override;
  void OnTouched() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool DragChangesPosition = false;
  Weak<SceneObject> DragLine;
  Weak<SceneObject> DragHandle;
  float divider = 1;
  // A drag begins only from a press held this long, in real seconds, so that a quick swipe still moves whatever lies
  // beneath, such as a list that scrolls.
  float holdSeconds = 0;

  ObjectDraggedEventHandler onObjectDragBegin;
  ObjectDraggedEventHandler duringObjectDrag;
  ObjectDraggedEventHandler afterObjectDraggedEvent;
  ObjectDraggedEventHandler onCancelDraggedEvent;

 protected:
  void OnStarted() override;
  void OnDisabled() override;

 private:
  Vector2 PointerWorldPoint(const PointerEvent& event) const;

  Vector2 startDragPosition;
  Vector2 currentDragPosition;
  bool isDragging = false;
  double touchedAt = -1;
  Weak<DraggableCollider> dragCollider;
};

}  // namespace velmora
