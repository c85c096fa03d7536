#pragma once

#include <optional>

#include "engine/view.h"
#include "game/session/scenes/i_game_scene_manager.h"

namespace velmora {

class IAnalyticsManager;
class IAudioManager;
namespace engine {
class Timeline;
}

// Plays a cutscene's timeline, lets the player skip it, and when it stops moves on to the next scene or takes the
// cutscene away so that the game goes on where it was.
class TimelineManager : public Component {
 public:
  void Bind(Binder& b) override;

  // Reported every time; a skip point moves the timeline there once, without one the cutscene ends.
  void SkipRequested();
  bool AllowsSkip() const { return allowsSkip; }

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnTimelineFinished();
  void HandleCutsceneFinished();

  int32_t skipToPoint = 0;
  double startTime = 0;
  bool allowsSkip = true;
  std::string cutsceneName;
  std::string bgmRef;
  bool backToMapOnFinish = true;
  Weak<engine::Timeline> director;
  std::string sceneToMoveTo;
  GameSceneLoadMode sceneLoadMode = GameSceneLoadMode::AdditiveDeactivateOthersUnloadActive;
  bool started = false;

  Inject<IAnalyticsManager> analytics;
  Inject<IAudioManager> audioManager;
  Inject<IGameSceneManager> gameSceneManager;
};

}  // namespace velmora
