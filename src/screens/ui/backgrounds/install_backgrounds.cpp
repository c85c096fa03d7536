/*
 * Registers the scenery components with the container's ComponentRegistry, each under its class
 * name as a string, so renaming a class does not by itself change the name it is registered by.
 */
#include "screens/ui/backgrounds/install_backgrounds.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"

namespace velmora {

void InstallBackgrounds(Container& container) {
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<BackgroundsManager>("BackgroundsManager");
  views.Add<PropManager>("PropManager");
  views.Add<PanelBackground>("PanelBackground");
  views.Add<PanelBackgroundsData>("PanelBackgroundsData");
  views.Add<PanelBackgroundsLoader>("PanelBackgroundsLoader");
}

}  // namespace velmora
