#pragma once

#include "screens/heroes/altars/base_altar_view_model.h"
#include "screens/ui/sliders/generic_animated_slider.h"

namespace velmora {

// An altar whose bar previews what the offered heroes give its target: the level-up altar's experience, the rank-up
// altar's orbs. The target's data show once a target is picked.
class ProgressAltarViewModel : public BaseAltarViewModel {
 public:
  using BaseAltarViewModel::BaseAltarViewModel;

  bool ShouldShowDataObjects() const { return static_cast<bool>(targetCharacter); }
  GenericAnimatedSliderViewModel& SliderViewModel() { return sliderViewModel; }

 protected:
  GenericAnimatedSliderViewModel sliderViewModel;
};

}  // namespace velmora
