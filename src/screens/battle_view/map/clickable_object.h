#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

// A press raises onPress at once; a release near the press point and soon after it raises onClick. A later release is
// a long click, which nothing here handles.
class ClickableObject : public Component, public IPointerHandler {
 public:
  static constexpr float CLICK_SECONDS = 0.3f;
  static constexpr float CLICK_DISTANCE = 15;

  void Bind(Binder& b) override;

  Event<SceneObject&> onClick;
  Event<SceneObject&> onPress;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  double pressedAt = -1;
  Vector2 pressPoint;
};

}  // namespace velmora
