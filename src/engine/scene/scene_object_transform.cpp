/*
 * Turns anchors, pivots, offsets and sizes into transforms and rectangles, and takes changes to
 * them. Getters that depend on the layout bring it up to date first, while setters of sizes,
 * anchors and rules only mark it dirty for the next reader. World transforms are composed by
 * climbing through the parents, up to the top or to a canvas that fills the screen.
 */
#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {

void SceneObject::UpdateLayout() const { scene->UpdateLayout(); }

// Climbs to the top, because an ancestor's measured size may depend on this object.
void SceneObject::InvalidateLayout() {
  for (SceneObject* object = this; object; object = object->parent) {
    object->layoutDirty = true;
    object->measuredWidth.reset();
    object->measuredHeight.reset();
  }
}

bool SceneObject::FillsScreen() const {
  if (!sorter || !sorter->IsScreenCanvas()) return false;
  for (const SceneObject* above = parent; above; above = above->parent) {
    if (above->sorter && above->sorter->IsCanvas()) return false;
  }
  return true;
}

// Measured from the parent's pivot: under a parent 200 wide with pivot 0.5, anchors 0 to 1 and an
// own pivot of 0 give -100, the parent's left edge. It reads the parent's size as it stands, so
// callers update the layout beforehand.
Vector2 SceneObject::AnchorPoint() const {
  if (!parent) return {0, 0};
  const Vector2 across{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x - parent->pivot.x,
                       anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y - parent->pivot.y};
  return parent->size * across;
}

Affine SceneObject::SettledTransform() const {
  return Affine::From(AnchorPoint() + anchoredPosition + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

Vector2 SceneObject::AnchoredPosition() const {
  UpdateLayout();
  return anchoredPosition;
}

Vector2 SceneObject::LocalPosition() const {
  UpdateLayout();
  return AnchorPoint() + anchoredPosition;
}

void SceneObject::SetLocalPosition(Vector2 value) {
  UpdateLayout();
  anchoredPosition = value - AnchorPoint();
}

void SceneObject::SetWorldPosition(Vector2 value) {
  // SettledTransform adds the pose's offset back, so it is taken off here.
  SetLocalPosition((parent ? parent->FromWorld(value) : value) - pose.offset);
}

Affine SceneObject::LocalToWorld() const {
  UpdateLayout();
  Affine result;
  for (const SceneObject* object = this; object; object = object->parent) {
    // The viewport alone places such a canvas: canvas to screen, then back from screen to world.
    // Its own transform and those above it play no part.
    if (object->FillsScreen()) {
      const Viewport& viewport = GetEngine().GetViewport();
      return viewport.WorldToScreen().Inverse() * viewport.CanvasToScreen() * result;
    }
    result = object->SettledTransform() * result;
  }
  return result;
}

Affine SceneObject::LocalToScreen() const { return GetEngine().GetViewport().WorldToScreen() * LocalToWorld(); }

void SceneObject::MoveUnder(ObjectRef newParent) {
  const Affine before = LocalToWorld();
  // The size is fixed and the anchors brought together while the old parent is still there to
  // measure against; afterwards the length no longer depends on a parent.
  SetSize(Size());
  SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  SetParent(newParent);
  const Vector2 was = before.Scale();
  const Vector2 now = LocalToWorld().Scale();
  // A world scale that was 2 and reads 8 under the new parent multiplies the own scale by 0.25.
  // The check keeps zero out of the division.
  if (now.x > 0 && now.y > 0) scale = scale * Vector2{was.x / now.x, was.y / now.y};
  SetWorldPosition(before.origin);
}

Vector2 SceneObject::Size() const {
  UpdateLayout();
  return active ? size : Layout::SizeWhileHidden(*this);
}

void SceneObject::SetSize(Vector2 value) {
  SetLength(Axis::X, value.x);
  SetLength(Axis::Y, value.y);
}

void SceneObject::SetLength(Axis axis, float value) {
  if (const float span = Along(anchorMax - anchorMin, axis); span != 0 && parent) {
    // Between spread anchors sizeDelta holds only the difference from their span: a length of 250
    // across a parent of 300 is stored as -50.
    value -= Along(parent->Size(), axis) * span;
  }
  if (rules.On(axis) == Sizing::Fixed && Along(sizeDelta, axis) == value) return;
  rules.On(axis) = Sizing::Fixed;
  Along(sizeDelta, axis) = value;
  InvalidateLayout();
}

void SceneObject::SetSizing(Axis axis, Sizing value) {
  rules.On(axis) = value;
  InvalidateLayout();
}

void SceneObject::SetSizeDelta(Vector2 value) {
  sizeDelta = value;
  rules.sizing = {Sizing::Fixed, Sizing::Fixed};
  InvalidateLayout();
}

void SceneObject::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin && max == anchorMax) return;
  const Vector2 oldSpan = anchorMax - anchorMin;
  const bool stopsStretching = (oldSpan.x != 0 && min.x == max.x) || (oldSpan.y != 0 && min.y == max.y);
  // Size() may run a layout, so it is asked for only when an axis stops stretching and needs its
  // old length. It has to be read before the anchors change.
  const Vector2 kept = stopsStretching ? Size() : size;
  anchorMin = min;
  anchorMax = max;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const bool stretched = Along(oldSpan, axis) != 0;
    const bool stretches = Along(max - min, axis) != 0;
    if (stretched && !stretches) SetLength(axis, Along(kept, axis));
    // Zero makes the object exactly as long as its new span.
    if (!stretched && stretches) Along(sizeDelta, axis) = 0;
  }
  InvalidateLayout();
}

void SceneObject::SetRules(const LayoutRules& value) {
  rules = value;
  InvalidateLayout();
}

Rect SceneObject::LocalRect() const {
  const Vector2 length = Size();
  return {-length * pivot, length - length * pivot};
}

Rect SceneObject::VisibleBounds() const {
  const Rect own = SettledRect();
  return graphic ? graphic->Bounds(own) : own;
}

Rect SceneObject::WorldRect() const {
  // Goes first because it updates the layout before the bounds are taken.
  const Affine toWorld = LocalToWorld();
  return toWorld.Bounds(VisibleBounds());
}

Rect SceneObject::ScreenRect() const { return GetEngine().GetViewport().WorldToScreen().Bounds(WorldRect()); }

}  // namespace velmora::engine
