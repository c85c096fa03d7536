#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

namespace engine {
class Engine;
}

// Closes the game: at once on the quit scene, or when the player taps to, on a screen that explains why.
class QuitSceneBehaviour : public Component {
 public:
  // The quit scene shows the title's picture, its land a little larger than the screen and its heroes: all of it is
  // made on other cores from the moment the game begins to quit, so that its first frames show it rather than stand
  // while it is made.
  static void Foresee(engine::Engine& engine, const std::string& scene);
  void Bind(Binder& b) override;
  void Quit();

 protected:
  void OnStarted() override;

 private:
  // Below 0, the game waits for Quit.
  float quitAfterSeconds = -1;
};

}  // namespace velmora
