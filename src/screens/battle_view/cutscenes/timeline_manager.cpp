#include "screens/battle_view/cutscenes/timeline_manager.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "engine/animation/timeline.h"
#include "engine/scene/scene.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"

namespace velmora {

void TimelineManager::Bind(Binder& b) {
  Component::Bind(b);
  b("skipToPoint", skipToPoint);
  b("allowsSkip", allowsSkip);
  b("cutsceneName", cutsceneName);
  b("bgmRef", bgmRef);
  b("backToMapOnFinish", backToMapOnFinish);
  b("director", director);
  b("SceneToMoveTo", sceneToMoveTo);
  b("SceneLoadMode", sceneLoadMode);
  b("SkipRequested", &TimelineManager::SkipRequested);
}

void TimelineManager::OnStarted() {
  startTime = FrameLoop::Current().RealTime();
  started = true;
  analytics->ReportCutsceneStart(cutsceneName);
  UntilDestroyed().Add(director->onStopped, &TimelineManager::OnTimelineFinished);
}

void TimelineManager::OnEnabled() {
  if (!bgmRef.empty()) audioManager->PushMusic(bgmRef, cutsceneName);
}

void TimelineManager::OnDisabled() {
  if (!bgmRef.empty()) audioManager->PopMusic(bgmRef, cutsceneName);
}

void TimelineManager::SkipRequested() {
  const auto seconds = static_cast<int64_t>(std::floor(FrameLoop::Current().RealTime() - startTime));
  analytics->ReportCutsceneSkip(cutsceneName, seconds);
  if (!allowsSkip) return;
  if (skipToPoint < 1) {
    director->Stop();
    return;
  }
  director->SetTime(static_cast<float>(skipToPoint));
  allowsSkip = false;
}

void TimelineManager::OnTimelineFinished() {
  allowsSkip = false;
  HandleCutsceneFinished();
}

void TimelineManager::HandleCutsceneFinished() {
  if (!sceneToMoveTo.empty()) {
    gameSceneManager->LoadScene(sceneToMoveTo, sceneLoadMode, LoadingCanvasMode::DontShow);
  } else if (backToMapOnFinish) {
    gameSceneManager->UnloadScene(GetScene().Name());
  }
}

void TimelineManager::OnDestroyed() {
  if (started) analytics->ReportCutsceneEnded(cutsceneName);
}

}  // namespace velmora
