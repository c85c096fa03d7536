#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/scope_guard.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace velmora::engine {

// Takes what the window or the driver reports, and hands it out at the start of the next frame's updates.
class Input : public Tracked {
 public:
  explicit Input(Engine& engine) : engine(engine) {}

  // Input is off while any guard lives, or while SetEnabled(false) has been called more often than SetEnabled(true).
  ScopeGuard Block();
  void SetEnabled(bool value) { disableCount = std::max(0, disableCount + (value ? -1 : 1)); }
  bool IsEnabled() const { return disableCount == 0 && guards == 0; }

  // For views that read the finger themselves, whatever it is over. None of these fires while input is off.
  Event<const PointerEvent&> onPointerDown;
  Event<const PointerEvent&> onPointerUp;
  Event<> onBack;
  // While the guard lives, the back key goes to `handler` alone, as it does to what a phone shows over the game: no
  // listener of `onBack` hears it, and it is not pressed this frame. The latest taker has it.
  ScopeGuard TakeBackKey(std::function<void()> handler);
  Vector2 PointerPosition() const { return position; }
  bool IsPointerDown() const { return !fingers.empty(); }
  bool WasPressedThisFrame() const { return pressedThisFrame; }
  bool WasReleasedThisFrame() const { return releasedThisFrame; }
  bool WasBackPressedThisFrame() const { return backThisFrame; }
  std::vector<Vector2> Touches() const;
  // The steps of this frame.
  float WheelDelta() const { return wheel; }
  // The frontmost object that takes taps there.
  Weak<SceneObject> ObjectAt(Vector2 screenPoint) const;
  bool IsPointerOverUi() const;
  // The control that the latest press landed on; empty when it landed on none.
  Weak<SceneObject> Selected() const { return selected; }

  // Who gets the keyboard; a press anywhere else takes it away.
  void SetFocus(Weak<IKeyboardHandler> handler);
  bool HasFocus(const IKeyboardHandler* handler) const { return focus == handler; }

  // What a device reports.
  void Press(Vector2 at, int finger = 0);
  void Move(Vector2 to, int finger = 0);
  void Release(Vector2 at, int finger = 0);
  void Wheel(Vector2 at, float steps);
  void Back();
  void Type(std::string text);
  void PressKey(Key key);

  void Dispatch();

 private:
  struct Finger {
    PointerEvent event;
    Weak<SceneObject> hit;
    Weak<SceneObject> pressed;
    Weak<IDragHandler> dragged;
    bool hasTravelled = false;
  };

  Finger* FindFinger(int id);
  void HandlePress(Vector2 at, int id);
  void HandleMove(Vector2 to, int id);
  void BeginDrag(Finger& finger);
  void HandleRelease(int id);
  void HandleWheel(Vector2 at, float steps);
  void HandleBack();

  Engine& engine;
  std::vector<std::function<void()>> queue;
  std::vector<std::pair<int, std::function<void()>>> backTakers;
  int lastBackTaker = 0;
  std::vector<Finger> fingers;
  Weak<SceneObject> selected;
  Weak<IKeyboardHandler> focus;
  Vector2 position;
  float wheel = 0;
  int disableCount = 0;
  int guards = 0;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool backThisFrame = false;
};

// The object, or its nearest ancestor, that has an enabled IPointerHandler.
Weak<SceneObject> TapReceiverOf(Weak<SceneObject> object);

}  // namespace velmora::engine
