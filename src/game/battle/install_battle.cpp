/*
 * Registers the battle's tile data, board rules, orchestrator and completion handlers with the
 * container, so that they can be injected where they are needed.
 */
#include "game/battle/install_battle.h"

#include "core/di/container.h"
#include "game/arena/challenges/completed_challenges_state_provider.h"
#include "game/battle/board/battle_hex_data_provider.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/flow/battle_orchestrator.h"
#include "game/battle/flow/challenge_battle_orchestrator.h"
#include "game/battle/flow/mine_battle_orchestrator.h"
#include "game/data/content/content_store.h"

namespace velmora {

void InstallBattle(Container& container) {
  BindAsset<BattleMapTileData>(container, "data/battle_map_tiles");
  container.Bind<BattleHexDataProvider>().As<IBattleHexDataProvider>();
  container.Bind<BattleCompletedHandler>().As<IBattleCompletedHandler>();
  container.Bind<BattleOrchestrator>().As<IBattleOrchestrator>();
  // Bound without an interface: this and the mine's handler are reached through the completion
  // handler, to which they subscribe in Initialize.
  container.Bind<ChallengeBattleOrchestrator>();
  container.Bind<MineBattleOrchestrator>();
  container.Bind<CompletedChallengesStateProvider>().As<ICompletedChallengesStateProvider>();
}

}  // namespace velmora
