/*
 * Registers the component types of the startup scenes in the ComponentRegistry, pairing each type
 * with a string equal to its class name.
 */
#include "screens/startup/install_startup_screens.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/startup/game_init_behavior.h"
#include "screens/startup/intro/selection_manager.h"
#include "screens/startup/quit_scene_behaviour.h"
#include "screens/startup/seasonal_splash_picker.h"
#include "screens/startup/splash_init_behaviour.h"
#include "screens/ui/loading/game_tips_visuals.h"
#include "screens/ui/sign_in/sign_in_options.h"

namespace velmora {

void InstallStartupScreens(Container& container) {
  // The registry comes out of the container, so it must be resolvable there before this call.
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<SeasonalSplashPicker>("SeasonalSplashPicker");
  views.Add<SplashInitBehaviour>("SplashInitBehaviour");
  views.Add<GameInitBehavior>("GameInitBehavior");
  // Declared in splash_init_behaviour.h, as HeroSelectionVisuals and IntroVillageSceneManager are
  // in selection_manager.h, hence no includes of their own.
  views.Add<GameInitAnimationEvents>("GameInitAnimationEvents");
  views.Add<SignInOptions>("SignInOptions");
  views.Add<SelectionManager>("SelectionManager");
  views.Add<QuitSceneBehaviour>("QuitSceneBehaviour");
  views.Add<HeroSelectionVisuals>("HeroSelectionVisuals");
  views.Add<IntroVillageSceneManager>("IntroVillageSceneManager");
}

}  // namespace velmora
