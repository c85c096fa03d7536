#include "screens/ui/animated_popups/animated_popup_service.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/animation/timeline.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"

namespace velmora {

Task<> AnimatedPopupService::RaiseBattleTransition() { return RaiseAnimatedPopup(BATTLE_TRANSITION_SCENE_ID); }

Task<> AnimatedPopupService::RaiseAnimatedPopup(std::string sceneName) {
  if (scenes->Find(sceneName)) {
    VortisanLogger::LogError("Attempting to show more than one " + sceneName);
    co_return;
  }
  const Weak<AnimatedPopupService> self(this);
  co_await WaitUntil([self] { return !self || !self->isShowing; });
  if (!self) co_return;
  isShowing = true;
  // Whatever happens from here on, the next one may come.
  const ScopeGuard idle([self] {
    if (self) self->isShowing = false;
  });
  const Weak<Container> loaded =
      co_await gameSceneManager->LoadScene(sceneName, GameSceneLoadMode::Additive, LoadingCanvasMode::DontShow);
  if (!loaded) {
    VortisanLogger::LogReportedError("Unexpected error occurred in AnimatedPopupService, result is not OK!");
    co_return;
  }
  // The scene's own popup plays it.
  if (auto* scene = loaded->TryResolve<engine::Scene>()) {
    if (const auto popup = scene->Root().GetInChildren<TimelineDirectorPopup>()) co_await popup->Play();
  }
  co_await gameSceneManager->UnloadScene(sceneName);
}

void TimelineDirectorPopup::Bind(Binder& b) {
  Component::Bind(b);
  b("director", director);
}

void TimelineDirectorPopup::OnCreated() { director->onStopped.Add(this, &TimelineDirectorPopup::Finish); }

void TimelineDirectorPopup::OnDestroyed() {
  if (director) director->onStopped.Remove(this, &TimelineDirectorPopup::Finish);
  finished = true;
}

Task<> TimelineDirectorPopup::Play() {
  return WaitUntil([self = Weak<TimelineDirectorPopup>(this)] { return !self || self->finished; });
}

}  // namespace velmora
