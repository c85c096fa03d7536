#include "app/game_setup.h"

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "platform/install_platform.h"
#include "screens/gallery/gallery.h"
#include "screens/navigation/install_navigation.h"
#include "screens/services/install_service_views.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/loading/install_loading_overlays.h"
#include "screens/ui/stack/install_screen_stack.h"

namespace velmora {

void InstallApplication(Container& container) {
  InstallCore(container);
  InstallPlatform(container);
  engine::Engine& engine = engine::InstallEngine(container, BuildPaths::ContentDir());
  InstallCommonWidgets(container);
  InstallScreenStack(container);
  InstallLoadingOverlays(container);
  InstallNavigation(container);
  InstallServiceViews(container);
  RegisterGalleryViews(engine.Components());
}

void StartGame(Container& container) {
  container.Start();
  container.Resolve<engine::SceneManager>().Load("Gallery");
}

}  // namespace velmora
