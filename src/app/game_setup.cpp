#include "app/game_setup.h"

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "platform/install_platform.h"
#include "screens/figures/figure_catalog.h"
#include "screens/figures/figure_pictures.h"
#include "screens/gallery/gallery.h"
#include "screens/ui/theme/theme_views.h"

namespace velmora {

void InstallGame(Container& container) {
  InstallCore(container);
  InstallPlatform(container);
  engine::Engine& engine = engine::InstallEngine(container, BuildPaths::ContentDir());
  container.Bind<FigureCatalog>(engine.GetAssets().ContentFolder() / "figures");
  AddFigurePictures(engine.GetAssets().Sources(), container.Resolve<FigureCatalog>());
  RegisterGalleryViews(engine.Components());
  RegisterThemeViews(engine.Components());
}

void StartGame(Container& container) {
  container.Start();
  container.Resolve<engine::SceneManager>().Load("Gallery");
}

}  // namespace velmora
