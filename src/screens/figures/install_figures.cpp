/*
 * Registers the figure catalog and builder in the container, adds the composed pictures to the
 * asset sources and makes two components available by name.
 */
#include "screens/figures/install_figures.h"

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_registry.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_pictures.h"
#include "screens/figures/projectile.h"

namespace velmora {

void InstallFigures(Container& container) {
  auto& assets = container.Resolve<Assets>();
  container.Bind<FigureCatalog>(assets.ContentFolder() / "figures");
  container.Bind<FigureBuilder>();
  // Resolves the catalog, so this has to come after its binding above.
  AddFigurePictures(assets.Sources(), container.Resolve<FigureCatalog>());
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<BoostFlames>("BoostFlames");
  views.Add<Projectile>("Projectile");
}

}  // namespace velmora
