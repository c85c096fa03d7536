/*
 * Carries the startup from the splash to the start of the game's loading. SplashInitBehaviour
 * starts error reporting as it is created, then a frame later loads the init scene; there
 * GameInitAnimationEvents waits a frame and calls GameInitBehavior::LoadGame.
 */
#include "screens/startup/splash_init_behaviour.h"

#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/i_error_report_service.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "platform/settings.h"
#include "screens/startup/game_init_behavior.h"

namespace velmora {

void SplashInitBehaviour::OnCreated() {
  // Done on creation, ahead of OnStarted, so that reporting is already on when the init scene
  // loads.
  ErrorReportWrapper::Start(ProjectServicesLocator::RequireContainer().ResolveRef<IErrorReportService>(),
                            Settings::GetString("errorReportKey"));
}

Task<> SplashInitBehaviour::LoadInitScene() {
  co_await NextFrame();
  auto& scenes = ProjectServicesLocator::Locate<engine::SceneManager>();
  // The check avoids a second copy of the scene, since an additive load leaves the loaded ones in
  // place.
  if (!scenes.IsLoaded(INIT_SCENE)) scenes.Load(INIT_SCENE, {.mode = engine::LoadSceneMode::Additive});
}

void GameInitAnimationEvents::Bind(Binder& b) {
  b("initBehavior", initBehavior);
  b("LoadGame", &GameInitAnimationEvents::LoadGame);
  b("AnimationEnded", &GameInitAnimationEvents::AnimationEnded);
}

Task<> GameInitAnimationEvents::Open() {
  co_await NextFrame();
  LoadGame();
}

void GameInitAnimationEvents::LoadGame() { initBehavior->LoadGame(); }

}  // namespace velmora
