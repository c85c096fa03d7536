/*
 * Asks the orchestrator anew on each call, so the answer follows the current battle and is null
 * when there is none.
 */
#include "screens/battle_view/scene/context_player_provider_battle_orchestrator_impl.h"

#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"

namespace velmora {

Ref<Player> ContextPlayerProviderBattleOrchestratorImpl::ContextPlayer() const {
  const Ref<BattleInfo> info = battleOrchestrator->CurrBattleInfo();
  return info ? info->localPlayer : nullptr;
}

}  // namespace velmora
