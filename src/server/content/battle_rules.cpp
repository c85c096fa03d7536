/*
 * Builds a container with the static data and the battle services, starts it, and sets the viewing
 * context under which battles are fought again. Construction runs in that order because the
 * context manager is resolved from the started container. TakeTurn is separate from any instance
 * and hands out the process's one lock.
 */
#include "server/content/battle_rules.h"

#include "core/install_core.h"
#include "game/battle/board/battle_hex_data_provider.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/effects/general_scenery_battle_rules_provider.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/data/content/content_store.h"
#include "game/data/install_static_data.h"
#include "game/heroes/viewing/player_viewing_context_manager.h"

namespace velmora::server {

BattleRules::BattleRules(const std::filesystem::path& contentDir) {
  InstallCore(container);
  InstallStaticData(container, contentDir);
  container.Bind<PlayerViewingContextManager>().As<IPlayerViewingContextManager>();
  container.Bind<GeneralSceneryBattleRulesProvider>();
  container.Bind<PlaceBattleRules>();
  BindAsset<BattleMapTileData>(container, "data/battle_map_tiles");
  container.Bind<BattleHexDataProvider>().As<IBattleHexDataProvider>();
  container.Start();
  // A battle fought again heals nobody and spends nothing of anybody's.
  container.Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                                                PlayerViewingContextSource::BattleManager);
}

// Disposed in the body, while the runtime is still there, as members are destroyed only
// afterwards.
BattleRules::~BattleRules() { container.Dispose(); }

std::unique_lock<std::mutex> BattleRules::TakeTurn() {
  // A function's static is one for all instances, and the caller holds the turn for as long as it
  // keeps the returned lock.
  static std::mutex turn;
  return std::unique_lock(turn);
}

}  // namespace velmora::server
