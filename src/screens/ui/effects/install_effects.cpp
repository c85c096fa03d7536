/*
 * Registers the effect components with the container's ComponentRegistry, each under a string
 * name. The container must be able to resolve the registry before this is called.
 */
#include "screens/ui/effects/install_effects.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/effects/fades.h"
#include "screens/ui/effects/motion_effects.h"
#include "screens/ui/effects/parallax.h"
#include "screens/ui/effects/widget_effects.h"

namespace velmora {

void InstallEffects(Container& container) {
  auto& views = container.Resolve<ComponentRegistry>();
  // The name is a literal of its own, so renaming a class leaves its key as it was. ParallaxObject
  // has no entry because it is a plain struct, not a Component.
  views.Add<FadeInOut>("FadeInOut");
  views.Add<FadeOutEffect>("FadeOutEffect");
  views.Add<FadeOutImage>("FadeOutImage");
  views.Add<HPSlider>("HPSlider");
  views.Add<MoveToPosition>("MoveToPosition");
  views.Add<PanelNotificationController>("PanelNotificationController");
  views.Add<ParallaxContainer>("ParallaxContainer");
  views.Add<ParallaxLayer>("ParallaxLayer");
  views.Add<ParallaxScrollRect>("ParallaxScrollRect");
  views.Add<PopupAnimation>("PopupAnimation");
  views.Add<SortObjectByY>("SortObjectByY");
  views.Add<TiltTransform>("TiltTransform");
}

}  // namespace velmora
