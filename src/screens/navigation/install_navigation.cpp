/*
 * Registers the navigation layer in one container: the engine wrapper, the queueing navigation
 * service on top of it, the game's scene manager above both, and the screen helpers, message
 * objects and signals that go with them. Consumers ask for the interfaces given to As, while types
 * bound without it are asked for by their own class.
 */
#include "screens/navigation/install_navigation.h"

#include "core/di/container.h"
#include "screens/navigation/game_scene_manager.h"
#include "screens/navigation/scene_navigation_service.h"
#include "screens/ui/controllers/i_ui_controller.h"
#include "screens/ui/controllers/kept_screens.h"
#include "screens/ui/controllers/screen_loader.h"

namespace velmora {

void InstallNavigation(Container& container) {
  container.Bind<RuntimeSceneManager>().As<ISceneManager>();
  // NonLazy because the constructor subscribes to the engine's scene events; created on first use,
  // the service would miss earlier loads and unloads.
  container.Bind<SceneNavigationService>().As<ISceneNavigationService>().NonLazy();
  container.Bind<ScreenLoader>().As<IScreenLoader>().Transient();
  container.Bind<KeptScreens>();
  container.DeclareSignal<CloseAllAdditiveUIControllersSignal>();

  container.Bind<GameSceneManager>().As<IGameSceneManager, IExploreSceneNavigator>();
  container.Bind<ArenaSceneMessage>();
  container.Bind<CutsceneMessage>();
  container.Bind<GuildSceneMessage>();
  container.Bind<HomeSceneMessage>();
  container.Bind<KingdomSceneMessage>();
  container.DeclareSignal<LoadSceneRequestedSignal>();
  container.DeclareSignal<SceneComingSignal>();
}

}  // namespace velmora
