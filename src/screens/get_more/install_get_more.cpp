/*
 * Binds the get-more services and the army size cap screen's parts into a scene's container, and
 * separately registers the view components by name.
 */
#include "screens/get_more/install_get_more.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/get_more/get_more_army_size_cap.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_sources.h"
#include "screens/get_more/get_more_sprites_provider.h"

namespace velmora {

void InstallGetMore(Container& scene) {
  scene.Bind<GetMoreChestsItemViewModelsProvider>().As<IGetMoreChestsItemViewModelsProvider>();
  scene.Bind<GetMoreCompleteStageProvider>().As<IGetMoreCompleteStageProvider>();
  // The one binding here without an interface, so it is resolved by its concrete type.
  scene.Bind<GetMoreArmySizeCapScreenViewModel>();
  scene.Bind<GetMoreArmySizeCapUIController>().As<IGetMoreArmySizeCapUIController>();
}

// The keys are plain strings, so renaming a class does not change the name its view is registered
// under.
void RegisterGetMoreViews(engine::ComponentRegistry& views) {
  views.Add<GetMoreGenericView>("GetMoreGenericView");
  views.Add<MoreOrbsButtonContainer>("MoreOrbsButtonContainer");
  views.Add<GetMoreSpritesProvider>("GetMoreSpritesProvider");
  views.Add<GetMoreArmySizeCapScreen>("GetMoreArmySizeCapScreen");
}

}  // namespace velmora
