#pragma once

#include "engine/view.h"

namespace velmora {

// Closes the game: at once on the quit scene, or when the player taps to, on a screen that explains why.
class QuitSceneBehaviour : public Component {
 public:
  void Bind(Binder& b) override;
  void Quit();

 protected:
  void OnStarted() override;

 private:
  // Below 0, the game waits for Quit.
  float quitAfterSeconds = -1;
};

}  // namespace velmora
