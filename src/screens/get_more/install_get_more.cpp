#include "screens/get_more/install_get_more.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_sources.h"

namespace velmora {

void InstallGetMore(Container& scene) {
  scene.Bind<GetMoreChestsItemViewModelsProvider>().As<IGetMoreChestsItemViewModelsProvider>();
  scene.Bind<GetMoreCompleteStageProvider>().As<IGetMoreCompleteStageProvider>();
}

void RegisterGetMoreViews(engine::ComponentRegistry& views) {
  views.Add<GetMoreGenericView>("GetMoreGenericView");
  views.Add<MoreOrbsButtonContainer>("MoreOrbsButtonContainer");
}

}  // namespace velmora
