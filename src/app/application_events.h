#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"

namespace velmora {

class GameFlow;
class SaveOnQuit;
namespace engine {
class Engine;
}

// Passes the window's focus, pause, quit and low-memory events on to the session, which saves on them.
class ApplicationEvents : public IInitializable, public Tracked {
 public:
  void Initialize() override;

 private:
  void OnFocusChanged(bool hasFocus);
  void OnPauseChanged(bool isPaused);
  void OnQuit();
  void OnLowMemory();

  Inject<engine::Engine> engine;
  Inject<GameFlow> gameFlow;
  Inject<SaveOnQuit> saveOnQuit;
};

}  // namespace velmora
