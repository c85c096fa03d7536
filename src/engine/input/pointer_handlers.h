#pragma once

#include <string_view>
#include <vector>

#include "core/math/vector2.h"
#include "engine/geometry/rect.h"

// A component takes input by deriving from these. An event goes to the frontmost object under the finger, or else to
// the nearest of its ancestors that handles it. Positions are on the screen.
namespace velmora::engine {

struct PointerEvent {
  int id = 0;
  Vector2 position;
  Vector2 pressPosition;
  // Since the last event of this finger.
  Vector2 delta;
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  // Declining passes presses on to the next handler above.
  virtual bool WantsPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also when the press turns into somebody else's drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Pressed and released on the same object.
  virtual void OnTap(const PointerEvent& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Declining passes the drag on to the next handler above.
  virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
  // A finger came down, which may or may not become a drag.
  virtual void OnTouched() {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // Positive away from the player. Answering false passes it on.
  virtual bool OnWheel(Vector2 /*position*/, float /*steps*/) { return false; }
};

// For what reads the finger itself rather than through these handlers, such as a map whose tiles are one picture:
// the places on the screen where a tap does something of its own, as a player would aim at them.
class ITouchSpots {
 public:
  virtual ~ITouchSpots() = default;
  virtual std::vector<Rect> TouchSpots() const = 0;
};

enum class Key { Backspace, Enter };

class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;
  virtual void OnTyped(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;
};

}  // namespace velmora::engine
