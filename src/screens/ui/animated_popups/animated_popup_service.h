#pragma once

#include <functional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"

namespace velmora {

class Container;
class IGameSceneManager;
class ISceneNavigationService;
struct AnimatedPopupData;
namespace engine {
class Engine;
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
  // Done once the popup's scene has been unloaded again.
  virtual Task<> RaisePopup(Ref<AnimatedPopupData> popupData) = 0;
  // The transition after a battle won; done once its scene has been unloaded again.
  virtual Task<> RaiseBattleTransition() = 0;
  // Once the battle is won and before the transition comes, while the board celebrates: its large pictures are made
  // meanwhile, so that its first frame finds them made.
  virtual void ForeseeBattleTransition() = 0;
};

class AnimatedPopupService : public IAnimatedPopupService, public Tracked {
 public:
  static constexpr char POPUP_SCENE_ID[] = "AnimatedPopupScene";
  static constexpr char BATTLE_TRANSITION_SCENE_ID[] = "BattleVictoryTransition";

  Task<> RaisePopup(Ref<AnimatedPopupData> popupData) override;
  Task<> RaiseBattleTransition() override;
  void ForeseeBattleTransition() override;
  bool IsShowing() const { return isShowing; }

 private:
  // With `waitForManager`, the popup is played once the scene's popup manager has made it.
  Task<> RaiseAnimatedPopup(std::string sceneName, std::function<void(Container&)> extraBindings, bool waitForManager);

  // Announcements load their scene with its data bound in it; the battle's transition goes through the game's scenes,
  // which keep the battle hidden under it.
  Inject<ISceneNavigationService> sceneNavigationService;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<engine::SceneManager> scenes;
  Inject<engine::Engine> engine;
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
