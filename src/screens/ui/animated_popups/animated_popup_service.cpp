#include "screens/ui/animated_popups/animated_popup_service.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "engine/animation/timeline.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_manager.h"

namespace velmora {

Task<> AnimatedPopupService::RaisePopup(Ref<AnimatedPopupData> popupData) {
  if (!popupData) {
    VortisanLogger::LogReportedError("Attempting to create popup with popupData NULL");
    co_return;
  }
  // Its large pictures, its banner and its rays, are made while it waits for its turn and its scene loads, as they
  // stand once it has come in: its first frames show them small, and growing in, it would stand the screen still at
  // the frame that first shows them whole.
  if (const TemplateRef prefab = engine->GetAssets().LoadTemplate(popupData->PopupTemplate)) {
    engine->GetForesight().Foresee(prefab);
  }
  co_await RaiseAnimatedPopup(
      POPUP_SCENE_ID, [popupData](Container& scene) { scene.BindValue<Ref<AnimatedPopupData>>(popupData); }, true);
}

Task<> AnimatedPopupService::RaiseBattleTransition() {
  return RaiseAnimatedPopup(BATTLE_TRANSITION_SCENE_ID, {}, false);
}

void AnimatedPopupService::ForeseeBattleTransition() {
  // Its rays at 900 pixels took a frame's time and more to make at its first frame.
  engine->GetForesight().Foresee(engine->GetAssets().RequireScene(BATTLE_TRANSITION_SCENE_ID));
}

Task<> AnimatedPopupService::RaiseAnimatedPopup(std::string sceneName, std::function<void(Container&)> extraBindings,
                                                bool waitForManager) {
  if (scenes->Find(sceneName)) {
    VortisanLogger::LogError("Attempting to show more than one " + sceneName);
    co_return;
  }
  // Those that wait are served one at a time: the first to see the service idle takes it.
  co_await WaitUntil([this] { return !isShowing; });
  isShowing = true;
  const Weak<AnimatedPopupService> self(this);
  const ScopeGuard idle([self] {
    if (self) self->isShowing = false;
  });
  Weak<Container> scene;
  if (waitForManager) {
    const LoadSceneResult loaded =
        co_await sceneNavigationService->LoadScene({.sceneId = sceneName,
                                                    .extraBindings = std::move(extraBindings),
                                                    .loadMode = LoadMode::Additive,
                                                    .loadingScreenMode = LoadingScreenMode::None});
    if (loaded.IsOk()) scene = loaded.Value();
  } else {
    scene = co_await gameSceneManager->LoadScene(sceneName, GameSceneLoadMode::Additive, LoadingCanvasMode::DontShow);
  }
  if (!scene) {
    VortisanLogger::LogReportedError("Unexpected error occurred in AnimatedPopupService, result is not OK!");
    co_return;
  }
  if (waitForManager) {
    if (auto* manager = scene->TryResolve<AnimatedPopoupManager>()) co_await manager->WaitUntilReady();
  }
  if (scene) {
    IAnimatedPopup* popup = scene->TryResolve<IAnimatedPopup>();
    // A scene that plays a timeline of its own carries its popup among its objects.
    Weak<TimelineDirectorPopup> timeline;
    if (!popup) {
      if (auto* sceneObject = scene->TryResolve<engine::Scene>()) {
        timeline = sceneObject->Root().GetInChildren<TimelineDirectorPopup>();
        popup = timeline.Get();
      }
    }
    if (popup) co_await popup->Play();
  }
  if (waitForManager) {
    co_await sceneNavigationService->UnloadScene(sceneName);
  } else {
    co_await gameSceneManager->UnloadScene(sceneName);
  }
}

void TimelineDirectorPopup::Bind(Binder& b) {
  Component::Bind(b);
  b("director", director);
}

void TimelineDirectorPopup::OnCreated() { UntilDestroyed().Add(director->onStopped, &TimelineDirectorPopup::Finish); }

void TimelineDirectorPopup::OnDestroyed() { finished = true; }

Task<> TimelineDirectorPopup::Play() {
  return WaitUntil([self = Weak<TimelineDirectorPopup>(this)] { return !self || self->finished; });
}

}  // namespace velmora
