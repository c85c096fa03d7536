#pragma once

#include "engine/view.h"

namespace velmora {

// The first scene: it starts the error reports and then loads the init scene beside itself.
class SplashInitBehaviour : public Component {
 protected:
  void OnCreated() override;
  void OnStarted() override { StartRoutine(LoadInitScene()); }

 private:
  Task<> LoadInitScene();
};

// The init scene's opening: once it has shown itself, at its first frame drawn, the loading begins. Nothing stands
// still before it: the title comes as soon as the loading and the backend allow.
class GameInitAnimationEvents : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadGame();
  void AnimationEnded() {}

 protected:
  void OnStarted() override { StartRoutine(Open()); }

 private:
  Task<> Open();

  Weak<class GameInitBehavior> initBehavior;
};

}  // namespace velmora
