#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

// Tells a tap from a long press and from a drag. A press raises onObjectStartClick at once. A release less than
// CLICK_DISTANCE from where the press began is a click, or a long click when the press was held longer than
// LONG_CLICK_MIN_SEC; a release farther away was a drag and raises nothing.
class ClickableObject : public Component, public IPointerHandler {
 public:
  static constexpr float LONG_CLICK_MIN_SEC = 0.3f;
  static constexpr float CANCEL_CLICK_MIN_SEC = 1.0f;
  // In screen pixels.
  static constexpr float CLICK_DISTANCE = 15;

  void Bind(Binder& b) override;

  Event<SceneObject&> onObjectStartClick;
  Event<SceneObject&> onObjectClicked;
  // Without a subscriber a long press does nothing beyond its start.
  Event<SceneObject&> onObjectLongClicked;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Also how a tap is played for the player, as the tutorial does.
  void click(bool isLongClick);

 private:
  // In real seconds: how long a finger stays down does not follow the battle's speed.
  double clickTime = -1;
  Vector2 originalScreenPosition;
};

}  // namespace velmora
