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

// The init scene's opening: once it has shown itself, the loading begins. Its length is in the clock of every game
// played from the title on, so the pictures taken of a played game, the README's among them, follow it.
class GameInitAnimationEvents : public Component {
 public:
  static constexpr float OPENING_SECONDS = 0.4f;

  void Bind(Binder& b) override;
  void LoadGame();
  void AnimationEnded() {}

 protected:
  void OnStarted() override {
    After(OPENING_SECONDS, [this] { LoadGame(); });
  }

 private:
  Weak<class GameInitBehavior> initBehavior;
};

}  // namespace velmora
