/*
 * Passes arena battles, whatever their result, to the arena manager to end the match, and ignores
 * other battle types.
 */
#include "game/arena/manager/arena_battle_orchestrator.h"

#include "game/arena/arena_manager.h"
#include "game/battle/battle_info.h"

namespace velmora {

void ArenaBattleOrchestrator::HandleBattleEvent(BattleInfoResult, const Ref<BattleInfo>& battleInfo) {
  if (battleInfo->battleType == BattleType::Arena) arenaManager->EndMatch(*battleInfo);
}

}  // namespace velmora
