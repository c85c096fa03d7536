#pragma once

#include "engine/view.h"

namespace velmora {

class GameLoader;
class ISignInBackend;

// Starts the game's loading by hand, and says how many heroes the loaded player has.
class GameLoadingTestsScript : public Component {
 public:
  void Bind(Binder& b) override;
  void StartLoading();

 protected:
  void OnCreated() override;

 private:
  void GameReady();

  Weak<Text> text;
  Inject<GameLoader> gameLoader;
  Inject<ISignInBackend> firebaseManager;
};

}  // namespace velmora
