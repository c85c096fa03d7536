/*
 * Asks the engine to quit, either on a timer set by the scene or when the bound Quit is called,
 * and can have the quit scene's picture prepared beforehand.
 */
#include "screens/startup/quit_scene_behaviour.h"

#include "core/log/error_report_wrapper.h"
#include "engine/engine.h"
#include "screens/startup/title_foresight.h"

namespace velmora {

void QuitSceneBehaviour::Foresee(engine::Engine& engine, const std::string& scene) {
  ForeseeTheTitlesPicture(engine, scene, engine::Foresight::Detail::Everything);
}

void QuitSceneBehaviour::Bind(Binder& b) {
  b("quitAfterSeconds", quitAfterSeconds);
  b("Quit", &QuitSceneBehaviour::Quit);
}

void QuitSceneBehaviour::OnStarted() {
  ErrorReportWrapper::Breadcrumb("QuitSceneBehaviour.Start");
  // Zero counts as a delay and quits through the timer; only a negative value leaves it to Quit.
  if (quitAfterSeconds >= 0) After(quitAfterSeconds, [this] { Quit(); });
}

void QuitSceneBehaviour::Quit() { GetEngine().RequestQuit(); }

}  // namespace velmora
