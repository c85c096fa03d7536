/*
 * Works out which drop target a dragged object is over by comparing screen rectangles.
 * UpdateContacts gathers the visible targets that overlap, compares them with the contacts of the
 * last call and turns the difference into exit, enter and stay steps. These end in
 * SetSelectedTarget, which raises onColliderChanged.
 */
#include "screens/ui/drag/draggable_collider.h"

#include <algorithm>
#include <ranges>

namespace velmora {

// Cuts the object's rectangle by each clipping ancestor, so a target scrolled out of its list
// cannot be hit. The object's own clipping does not count.
Rect VisibleScreenRect(const SceneObject& object) {
  Rect visible = object.ScreenRect();
  for (Weak<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (above->IsClipping()) visible = visible.Intersection(above->ScreenRect());
  }
  return visible;
}

void DraggableCollider::SetSelectedTarget(Weak<SceneObject> target) {
  // Listeners hear of changes only; setting the same target again is silent.
  if (_selectedTarget == target) return;
  _selectedTarget = std::move(target);
  const auto dragged = Object().Get<DraggableObject>();
  onColliderChanged(Object(),
                    DraggableEventArgs(dragged ? dragged->StartDragPosition() : Vector2{},
                                       dragged ? dragged->CurrentDragPosition() : Vector2{}, _selectedTarget));
}

void DraggableCollider::UpdateContacts() {
  if (!IsActiveAndEnabled()) return;
  SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent().Get();
  const Rect bounds = Object().ScreenRect();
  std::vector<Weak<SceneObject>> touched;
  for (const Weak<DraggableTarget>& target : root->GetAllInChildren<DraggableTarget>(Search::ActiveOnly)) {
    if (!target->IsActiveAndEnabled() || &target->Object() == &Object()) continue;
    const Rect visible = VisibleScreenRect(target->Object());
    if (!visible.IsEmpty() && visible.Overlaps(bounds)) touched.emplace_back(&target->Object());
  }
  const auto had = [](const std::vector<Weak<SceneObject>>& list, const Weak<SceneObject>& object) {
    return std::ranges::find(list, object) != list.end();
  };
  // The new contacts are stored before any listener runs, and the loops below use local lists. A
  // listener that disables this object, and so clears contacts, does not disturb them.
  const std::vector<Weak<SceneObject>> before = std::exchange(contacts, touched);
  // Leaving first, so that a target come to in the same move is the one chosen.
  if (std::ranges::any_of(before, [&](const Weak<SceneObject>& object) { return !had(touched, object); })) {
    // Leaving any contact clears the selection, even if another target was the selected one.
    // Touching A and B with B selected, a move off A first reports no target; the stay step then
    // selects B again.
    TriggerExit();
  }
  for (const Weak<SceneObject>& object : touched) {
    if (object && !had(before, object)) TriggerEnter(*object);
  }
  // The innermost first, as for those come to.
  for (const Weak<SceneObject>& object : std::views::reverse(touched)) {
    if (object && had(before, object)) TriggerStay(*object);
  }
}

void DraggableCollider::TriggerEnter(SceneObject& other) {
  if (other.Get<DraggableTarget>()) SetSelectedTarget(Weak<SceneObject>(&other));
}

void DraggableCollider::TriggerStay(SceneObject& other) {
  // A stay only fills an empty selection. Coming to B while over A selects B, and leaving B falls
  // back to A.
  if (!_selectedTarget) TriggerEnter(other);
}

void DraggableCollider::TriggerExit() { SetSelectedTarget({}); }

void DraggableCollider::OnDisabled() {
  // Switched off, it touches nothing; its next drag starts afresh.
  contacts.clear();
  SetSelectedTarget({});
}

}  // namespace velmora
