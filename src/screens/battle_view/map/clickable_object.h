#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

// A press raises onPress at once. A release less than CLICK_DISTANCE from the press point is a click, or a long click
// when the press was held longer than LONG_CLICK_MIN_SEC; a release farther away was a drag and raises nothing.
class ClickableObject : public Component, public IPointerHandler {
 public:
  static constexpr float LONG_CLICK_MIN_SEC = 0.3f;
  static constexpr float CLICK_DISTANCE = 15;

  void Bind(Binder& b) override;

  Event<SceneObject&> onClick;
  Event<SceneObject&> onLongClick;
  Event<SceneObject&> onPress;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Also how a tap is played for the player, as the tutorial does.
  void Click(bool isLongClick);

 private:
  double pressedAt = -1;
  Vector2 pressPoint;
};

}  // namespace velmora
