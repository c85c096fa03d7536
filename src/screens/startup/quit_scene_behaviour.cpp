#include "screens/startup/quit_scene_behaviour.h"

#include "engine/engine.h"

namespace velmora {

void QuitSceneBehaviour::Bind(Binder& b) {
  b("quitAfterSeconds", quitAfterSeconds);
  b("Quit", &QuitSceneBehaviour::Quit);
}

void QuitSceneBehaviour::OnStarted() {
  if (quitAfterSeconds >= 0) After(quitAfterSeconds, [this] { Quit(); });
}

void QuitSceneBehaviour::Quit() { GetEngine().RequestQuit(); }

}  // namespace velmora
