#pragma once

#include "core/ownership/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace velmora::engine {

VELMORA_ENUM(ScrollDirection, Vertical, Horizontal, Both);

// Clips to its object's rectangle, and lets the finger move the content in it: the element with id "content", or else
// the first child. Content that is not anchored starts at the top or the left, and is as long as it needs.
// With different zoom limits the wheel and a pinch zoom; otherwise the wheel scrolls.
class ScrollView : public Component, public IDragHandler {
 public:
  void Bind(Binder& b) override;

  SceneObject& Content() const { return *content; }
  // Another child of this object.
  void SetContent(ObjectRef value);

  // x runs from 0 at the left to 1; y from 0 at the bottom to 1 at the top.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  void SetHorizontalPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
  void SetVerticalPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }
  // These two go as far as the edges allow.
  void CenterOn(Vector2 worldPoint);
  // Scrolls just enough to show the object whole, or, where it is larger than the view, its top left.
  void Reveal(ObjectRef object);
  float Zoom() const { return content->Scale().x; }
  void ZoomAround(Vector2 screenPoint, float zoom);

  Vector2 Velocity() const { return velocity; }
  bool IsDragging() const { return draggingFingers > 0; }

  // With the normalized position, in each frame in which the content has moved.
  Event<Vector2> onValueChanged;
  Event<> onBeginDrag;
  Event<> onEndDrag;

  bool WantsDrag(const PointerEvent& event) const override;
  void OnTouched() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vector2 position, float steps) override;

 protected:
  void OnInjected() override;
  void OnDisabled() override;
  // Every movement goes through here.
  virtual void SetContentAnchoredPosition(Vector2 position) { content->SetAnchoredPosition(position); }
  // Late in every frame, once the content is where it will be drawn.
  virtual void OnSettled() {}

  ScrollDirection Direction() const { return direction; }
  float MinZoom() const { return minZoom; }
  float MaxZoom() const { return maxZoom; }
  void SetZoomLimits(float low, float high) {
    minZoom = low;
    maxZoom = high;
  }
  // In this object's coordinates.
  Rect ContentBounds() const;
  // Moves the content, on the axes that scroll, and keeps it within its edges.
  void ScrollBy(Vector2 distance);

 private:
  void LateUpdate() final;
  void Glide(float seconds);
  void Pinch();
  Vector2 Scrollable(Vector2 distance) const;
  Vector2 WayBack(Vector2 afterMoving = {}) const;
  void MoveBy(Vector2 distance);

  Weak<SceneObject> content;
  ScrollDirection direction = ScrollDirection::Vertical;
  bool elastic = true;
  bool inertia = true;
  float minZoom = 1;
  float maxZoom = 1;

  Vector2 velocity;
  Vector2 draggedThisFrame;
  Vector2 reportedPosition;
  int draggingFingers = 0;
  float pinchDistance = 0;
  // Only a finger's overshoot springs back; content that was resized or placed outside its edges snaps.
  bool isCoasting = false;
};

}  // namespace velmora::engine
