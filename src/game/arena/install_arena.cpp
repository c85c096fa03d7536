/*
 * Registers the arena's services with the container, each concrete class under the interfaces
 * through which other code asks for it. One binding of the manager answers for two interfaces, so
 * those who need just the local player don't depend on the whole arena manager.
 */
#include "game/arena/install_arena.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/arena/arena_manager.h"
#include "game/arena/dedovo/ded_ovo_backend_services.h"
#include "game/arena/dedovo/ded_ovo_stats_service.h"
#include "game/arena/dedovo/tier_config.h"
#include "game/arena/manager/battle_arena.h"
#include "game/arena/players/reporter.h"

namespace velmora {

void InstallArena(Container& container) {
  container.Bind<ArenaManager>().As<IArenaManager, ILocalArenaPlayerProvider>();
  container.Bind<BattleArena>().As<IBattleArena>();
  container.Bind<Reporter>().As<IReporter>();

  container.DeclareSignal<DedOvoScoreChangedSignal>();
  container.Bind<DedOvoBackendServices>().As<IDedOvoBackendServices>();
  container.Bind<DedOvoStatsService>().As<IDedOvoStatsService>();
  container.Bind<DedOvoTierConfigProvider>().As<IDedOvoTierConfigProvider>();
}

}  // namespace velmora
