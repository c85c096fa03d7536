#include "screens/ui/animated_popups/install_animated_popups.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/animated_popups/animated_popup_service.h"

namespace velmora {

void InstallAnimatedPopups(Container& container) {
  container.Bind<AnimatedPopupService>().As<IAnimatedPopupService>();
  container.Resolve<ComponentRegistry>().Add<TimelineDirectorPopup>("TimelineDirectorPopup");
}

}  // namespace velmora
