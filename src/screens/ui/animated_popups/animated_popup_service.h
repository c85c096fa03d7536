#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"

namespace velmora {

class Container;
class IGameSceneManager;
namespace engine {
class SceneManager;
class Timeline;
}  // namespace engine

// A short animation drawn over everything in a scene of its own; its task ends when it is finished.
class IAnimatedPopup {
 public:
  virtual ~IAnimatedPopup() = default;
  virtual Task<> Play() = 0;
};

// Shows the celebratory scenes one at a time: each is loaded on top of the current scene, played and unloaded.
class IAnimatedPopupService {
 public:
  virtual ~IAnimatedPopupService() = default;
  // The transition after a battle won; done once its scene has been unloaded again.
  virtual Task<> RaiseBattleTransition() = 0;
};

class AnimatedPopupService : public IAnimatedPopupService, public Tracked {
 public:
  static constexpr char BATTLE_TRANSITION_SCENE_ID[] = "BattleVictoryTransition";

  Task<> RaiseBattleTransition() override;
  bool IsShowing() const { return isShowing; }

 private:
  Task<> RaiseAnimatedPopup(std::string sceneName);

  Inject<IGameSceneManager> gameSceneManager;
  Inject<engine::SceneManager> scenes;
  bool isShowing = false;
};

// A timeline played as an animated popup: it is finished when the timeline stops or the popup goes.
class TimelineDirectorPopup : public Component, public IAnimatedPopup {
 public:
  void Bind(Binder& b) override;
  Task<> Play() override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Finish() { finished = true; }

  Weak<engine::Timeline> director;
  bool finished = false;
};

}  // namespace velmora
