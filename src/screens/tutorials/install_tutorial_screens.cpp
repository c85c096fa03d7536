/*
 * Binds the tag service and the step that tags ask for, then lists the tutorials' components in
 * the engine's registry, each under its class name as a string. Both halves work on the one
 * container passed in.
 */
#include "screens/tutorials/install_tutorial_screens.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/tutorials/battle_tutorial_manager.h"
#include "screens/tutorials/button_steps.h"
#include "screens/tutorials/input_mask.h"
#include "screens/tutorials/tutorial_scenario.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

void InstallTutorialScreens(Container& container) {
  container.Bind<TutorialTagService>();
  // A new one for each screen's tag that asks.
  container.Bind<TutorialDialogButtonStep>().As<ITagButtonStep>().Transient();
  // Resolved here, not bound: the registry has to be in the container before this call.
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<TutorialScenario>("TutorialScenario");
  views.Add<TutorialTag>("TutorialTag");
  views.Add<InputMask>("InputMask");
  views.Add<TutorialFacade>("TutorialFacade");
  views.Add<TutorialDialog>("TutorialDialog");
  views.Add<TutorialHandObject>("TutorialHandObject");
  views.Add<MaskSceneInstaller>("MaskSceneInstaller");
  views.Add<BattleTutorialManager>("BattleTutorialManager");
  views.Add<FirstBattleStarter>("FirstBattleStarter");
}

}  // namespace velmora
