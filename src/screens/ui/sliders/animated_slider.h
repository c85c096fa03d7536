#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class Slider;
}

// Moves its slider to a new value over half a second, straight or easing in and out.
class AnimatedSlider : public Component {
 public:
  void Bind(Binder& b) override;
  // Both do nothing while the slider is hidden or off.
  void SetValueAnimated(float newValue);
  void SetValue(float newValue);

 protected:
  void OnCreated() override;

 private:
  Task<> Animate(float start, float end);

  bool smoothStep = false;
  Weak<Slider> mySlider;
};

}  // namespace velmora
