/*
 * Binds the stack manager and the object factory in a container, then gives the component registry
 * a name for each popup and sorting component. The registry is resolved from that same container,
 * so it has to be available there before this runs.
 */
#include "screens/ui/stack/install_screen_stack.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/sorting/layer_controllers.h"
#include "screens/ui/sorting/sorting_layer_updater_relay.h"
#include "screens/ui/stack/back_button_listener.h"
#include "screens/ui/stack/prefab_factory.h"
#include "screens/ui/stack/screens_stack_manager.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

void InstallScreenStack(Container& container) {
  container.Bind<ScreensStackManager>().As<IScreensStackManager>();
  container.Bind<PrefabFactory>();

  auto& views = container.Resolve<ComponentRegistry>();
  // The names are plain strings apart from the C++ types, so renaming a class does not change the
  // name it is registered under.
  views.Add<BackButtonListener>("BackButtonListener");
  views.Add<CanvasLayerController>("CanvasLayerController");
  views.Add<ModalPopup>("ModalPopup");
  views.Add<ModalPopupSFX>("ModalPopupSFX");
  views.Add<ParticleSystemLayerController>("ParticleSystemLayerController");
  views.Add<SortingGroupLayerController>("SortingGroupLayerController");
  views.Add<SortingLayerUpdaterRelay>("SortingLayerUpdaterRelay");
  views.Add<SpriteRendererLayerController>("SpriteRendererLayerController");
  views.Add<TabbedModalPopup>("TabbedModalPopup");
}

}  // namespace velmora
