#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"
#include "screens/ui/drag/draggable_object.h"

namespace velmora {

class AllHeroesCell;
class Character;
class HeroDraggableHandle;
class PartyMgmtCell;
class PartyMgmtManager;

// Heroes carried about the army screen. A hero held for a moment in the grid or in a place of a panel, and then
// moved, is picked up: its picture follows the finger, the place, panel or grid under it is framed, and letting go
// puts it there as a tap would. A place takes the hero, a panel its first free place, and the grid sends a hero of a
// panel back to the reserves. A quick swipe still scrolls, and a tap still taps.
class PartyHeroDrag : public Component, public IDragHandler {
 public:
  static constexpr float HOLD_SECONDS = 0.3f;
  // How far the frame on the place under the finger stands out around it.
  static constexpr float DROP_MARK_MARGIN = 10;

  void Bind(Binder& b) override;

  // Never takes a drag itself: it readies the cell that the finger came down on.
  bool WantsDrag(const PointerEvent& /*event*/) const override { return false; }
  void OnTouched() override;

 protected:
  void OnDisabled() override;

 private:
  void Lifted(SceneObject& source, std::optional<DraggableEventArgs> args);
  void Moved(SceneObject& source, std::optional<DraggableEventArgs> args);
  void Dropped(SceneObject& source, std::optional<DraggableEventArgs> args);
  void Cancelled(SceneObject& source, std::optional<DraggableEventArgs> args);
  void Ready(DraggableObject& draggable, bool canDrag);
  void MarkTargets();
  void ShowDropMark(const Weak<SceneObject>& target);
  void PutDown(SceneObject& source);
  // The hero that a cell of the grid or of a place shows.
  static Ref<Character> HeroOf(const SceneObject& cell);

  Weak<HeroDraggableHandle> handle;
  Weak<SceneObject> dropMark;
  Weak<PartyMgmtManager> manager;
  Ref<Character> carried;
  Subscriptions heardOfPressedCell{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
