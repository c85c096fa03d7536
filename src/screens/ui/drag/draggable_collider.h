#pragma once

#include <vector>

#include "engine/view.h"
#include "screens/ui/drag/draggable_object.h"

namespace velmora {

// Marks an object as a place that a dragged thing can be dropped on.
class DraggableTarget : public Component {};

// Finds the drop target that its object lies on. The targets are the active ones of the same tree, each by the part
// of it that can be seen (a list's clipping hides the rest); a target is touched while that part overlaps this
// object's rectangle. Each check compares the targets touched with those of the check before: one left clears the
// choice, one come to is chosen (the innermost, when several come at once), and one still touched (the innermost) is
// chosen while nothing is. Its object checks every frame, and a dragged object has it check again as soon as the handle
// moves.
class DraggableCollider : public Component {
 public:
  Weak<SceneObject> SelectedTarget() const { return _selectedTarget; }
  // A change raises onColliderChanged.
  void SetSelectedTarget(Weak<SceneObject> target);
  void UpdateContacts();

  DraggableObject::ObjectDraggedEventHandler onColliderChanged;

 protected:
  void Update() override { UpdateContacts(); }
  void OnDisabled() override;

 private:
  void TriggerEnter(SceneObject& other);
  void TriggerStay(SceneObject& other);
  void TriggerExit();

  Weak<SceneObject> _selectedTarget;
  std::vector<Weak<SceneObject>> contacts;
};

// The screen rectangle of the part of an object that its clipping ancestors let be seen; empty when none.
Rect VisibleScreenRect(const SceneObject& object);

}  // namespace velmora
