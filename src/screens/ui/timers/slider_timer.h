#pragma once

#include <functional>

#include "engine/view.h"

namespace velmora {

class AnimatedSlider;
class TextTimerVisuals;

// A bar with a countdown beside it, such as a hero's training.
class SliderTimer : public Component {
 public:
  void Bind(Binder& b) override;
  void SetSliderSprite(SpriteRef sprite);
  // At once, and only while the bar is shown.
  void SetSliderValue(float normalizedValue);
  void SetRefreshFunction(std::function<int64_t()> remainingSeconds);
  void SetTextTimerActive(bool value);

 private:
  Weak<AnimatedSlider> slider;
  Weak<TextTimerVisuals> sliderTextTimer;
  Weak<Image> sliderImage;
};

}  // namespace velmora
