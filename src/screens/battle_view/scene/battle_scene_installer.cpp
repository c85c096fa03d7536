#include "screens/battle_view/scene/battle_scene_installer.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "screens/battle_view/scene/context_player_provider_battle_orchestrator_impl.h"
#include "screens/ui/dialogs/install_dialogs.h"

namespace velmora {

void BattleSceneInstaller::InstallBindings(Container& container) {
  container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  container.Bind<ContextPlayerProviderBattleOrchestratorImpl>().As<IContextPlayerProvider>();
  // The battle's own lines are told in the story dialog.
  InstallStoryDialog(container);
}

}  // namespace velmora
