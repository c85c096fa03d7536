#include "screens/startup/quit_scene_behaviour.h"

#include "core/log/error_report_wrapper.h"
#include "engine/engine.h"

namespace velmora {

void QuitSceneBehaviour::Bind(Binder& b) {
  b("quitAfterSeconds", quitAfterSeconds);
  b("Quit", &QuitSceneBehaviour::Quit);
}

void QuitSceneBehaviour::OnStarted() {
  ErrorReportWrapper::Breadcrumb("QuitSceneBehaviour.Start");
  if (quitAfterSeconds >= 0) After(quitAfterSeconds, [this] { Quit(); });
}

void QuitSceneBehaviour::Quit() { GetEngine().RequestQuit(); }

}  // namespace velmora
