/*
 * Registers the signal bus and the popup service under their interfaces, so that what resolves
 * them here need not name the concrete classes.
 */
#include "screens/map_editing/map_editor_scene_installer.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "screens/ui/animated_popups/animated_popup_service.h"

namespace velmora {

void MapEditorSceneInstaller::InstallBindings(Container& container) {
  container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  container.Bind<AnimatedPopupService>().As<IAnimatedPopupService>();
}

}  // namespace velmora
