#pragma once

#include "core/di/inject.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

class ISceneNavigationService;

// The one way the game quits itself: through the quit scene, which closes the window.
class GameQuitter : public IGameQuitter {
 public:
  static constexpr char QUIT_SCENE[] = "QuitScene";

  void GameQuit(std::source_location caller = std::source_location::current()) override;
  void TransitionToQuitScene();

 private:
  Inject<ISceneNavigationService> navigation;
};

}  // namespace velmora
