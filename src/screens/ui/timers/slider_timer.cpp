/*
 * Forwards each call to one of three bound parts, a slider, an image and a countdown text, and
 * keeps no time or value of its own.
 */
#include "screens/ui/timers/slider_timer.h"

#include "screens/ui/sliders/animated_slider.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void SliderTimer::Bind(Binder& b) {
  b("slider", slider);
  b("sliderTextTimer", sliderTextTimer);
  b("sliderImage", sliderImage);
}

void SliderTimer::SetSliderSprite(SpriteRef sprite) { sliderImage->SetSprite(std::move(sprite)); }

void SliderTimer::SetSliderValue(float normalizedValue) { slider->SetValue(normalizedValue); }

// With `false` nothing is drawn here: the text asks for the seconds on its next tick or when it is
// next enabled.
void SliderTimer::SetRefreshFunction(std::function<int64_t()> remainingSeconds) {
  sliderTextTimer->SetRefreshMethod(std::move(remainingSeconds), false);
}

void SliderTimer::SetTextTimerActive(bool value) { sliderTextTimer->Object().SetActive(value); }

}  // namespace velmora
