/*
 * Installs the animated popups in one call. The popup service goes into the container behind its
 * interface, the announcements are installed through the same container, and the popup components
 * are then registered by name in the registry that the container resolves.
 */
#include "screens/ui/animated_popups/install_animated_popups.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/animated_popups/animated_popup_manager.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/animated_popups/announcement_popup.h"

namespace velmora {

void InstallAnimatedPopups(Container& container) {
  container.Bind<AnimatedPopupService>().As<IAnimatedPopupService>();
  InstallAnnouncements(container);
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<AnimatedPopupInstaller>("AnimatedPopupInstaller");
  views.Add<AnnouncementPopup>("AnnouncementPopup");
  views.Add<TimelineDirectorPopup>("TimelineDirectorPopup");
}

}  // namespace velmora
