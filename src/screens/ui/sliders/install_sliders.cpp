/*
 * Registers the slider, timer and thumbnail components with the container's ComponentRegistry,
 * each under its own class name.
 */
#include "screens/ui/sliders/install_sliders.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/buttons/thumbnail.h"
#include "screens/ui/sliders/animated_slider.h"
#include "screens/ui/sliders/generic_animated_slider.h"
#include "screens/ui/timers/slider_timer.h"

namespace velmora {

void InstallSliders(Container& container) {
  // Taken by reference, so the entries land in the container's registry, which must be resolvable
  // before this call.
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<AnimatedSlider>("AnimatedSlider");
  views.Add<GenericAnimatedSliderView>("GenericAnimatedSliderView");
  views.Add<SliderTimer>("SliderTimer");
  views.Add<Thumbnail>("Thumbnail");
  views.Add<ThumbnailArray>("ThumbnailArray");
}

}  // namespace velmora
