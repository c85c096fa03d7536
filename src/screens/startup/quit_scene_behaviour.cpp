#include "screens/startup/quit_scene_behaviour.h"

#include "core/log/error_report_wrapper.h"
#include "core/random/game_random.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "screens/startup/seasonal_splash_picker.h"
#include "screens/ui/avatars/figure_loaders.h"

namespace velmora {

void QuitSceneBehaviour::Foresee(engine::Engine& engine, const std::string& scene) {
  // A season's picture is chosen by the seasons' own code as the scene opens: only the usual one is known before.
  if (SeasonalSplashPicker::DidUnlockSeasons()) return;
  engine.GetForesight().ForeseeScene(
      scene,
      [](engine::SceneObject& root) {
        // The heroes' idle poses are drawn from the looks' dice as the scene builds them: drawn here from the same
        // dice, which are then put back as they were, the scene throws them again and shows the very poses foreseen.
        Random& dice = GameRandom::Secondary();
        const Random before = dice;
        for (const auto& figure : root.GetAllInChildren<QuestCharLoader>()) figure->ShowNamedFigure();
        dice = before;
      },
      engine::Foresight::Detail::Everything);
}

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
