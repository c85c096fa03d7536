/*
 * Binds the two overlays that outlive scenes to their interfaces, and registers by name the view
 * classes of the loading screens.
 */
#include "screens/ui/loading/install_loading_overlays.h"

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/loading/loading_overlay_visuals.h"
#include "screens/ui/loading/loading_text_visuals.h"

namespace velmora {

namespace {

template <class View>
BindingBuilder<View> BindPersistentView(Container& container, std::string address) {
  // The lambda runs when the view is resolved, not here. It keeps its own copy of the address,
  // puts the template into the persistent scene and hands out the View found within it.
  return container.BindMethod<View>([address](Container& project) {
    return project.Resolve<SceneManager>().Persistent().Instantiate(address)->GetInChildren<View>().Lock();
  });
}

}  // namespace

void InstallLoadingOverlays(Container& container) {
  // Both interfaces lead to the same overlay, so their starts and stops share one count.
  BindPersistentView<LoadingOverlay>(container, "ui/loading/plain_overlay").As<ILoadingOverlay, IBlockingLoader>();
  BindPersistentView<LoadingOverlayVisuals>(container, PROGRESS_OVERLAY).As<ILoadingProgressOverlay>();

  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<GameTipsVisuals>("GameTipsVisuals");
  views.Add<LoadingOverlay>("LoadingOverlay");
  views.Add<LoadingOverlayVisuals>("LoadingOverlayVisuals");
  views.Add<LoadingTextVisuals>("LoadingTextVisuals");
  views.Add<LocalLoadingOverlay>("LocalLoadingOverlay");
}

}  // namespace velmora
