#include "screens/startup/title_foresight.h"

#include "core/random/game_random.h"
#include "engine/engine.h"
#include "screens/startup/seasonal_splash_picker.h"
#include "screens/ui/avatars/figure_loaders.h"

namespace velmora {

void ForeseeTheTitlesPicture(engine::Engine& engine, const std::string& scene, engine::Foresight::Detail detail) {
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
      detail);
}

}  // namespace velmora
