#pragma once

#include "core/di/inject.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace engine {
class Engine;
}
class IBattleOrchestrator;
class ISceneNavigationService;
class UnsavedProgressWatch;

// The one way the game quits itself: through the quit scene, which closes the window. Progress that cannot be saved
// is lost with the quit, so the player is asked first.
class GameQuitter : public IGameQuitter {
 public:
  static constexpr char QUIT_SCENE[] = "QuitScene";
  static constexpr char QUIT_UNSAVED[] =
      "My lord, your progress is still not saved. If you quit now, it is lost. Quit anyway?";

  void GameQuit(std::source_location caller = std::source_location::current()) override;
  // The window's close button: in a battle that quitting would cost, the player is asked first.
  void CloseWindow();
  void TransitionToQuitScene();
  // The quit has begun, or waits for the player's answer.
  bool IsUnderWay() const;

 private:
  void Quit(std::source_location caller);

  Inject<IAlertDialogs> alertDialogs;
  Inject<IBattleOrchestrator> battles;
  Inject<engine::Engine> engine;
  Inject<ISceneNavigationService> navigation;
  Inject<UnsavedProgressWatch> unsavedProgress;
  Weak<IAlertDialog> question;
  bool isLeaving = false;
};

}  // namespace velmora
