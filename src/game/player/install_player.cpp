/*
 * Binds the classes that serve the player interfaces, so that their users depend on the interfaces
 * alone. A service added here becomes available to whatever is injected from this container.
 */
#include "game/player/install_player.h"

#include "core/di/container.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/player/army/army_cap_size_manager.h"
#include "game/player/counters/play_sessions_counter.h"
#include "game/player/counters/player_actions_count_manager.h"
#include "game/player/energy/battle_energy_cost_provider.h"
#include "game/player/energy/energy_manager_provider.h"
#include "game/player/energy/player_energy_notifier_impl.h"
#include "game/player/player_managers_provider.h"
#include "game/player/saved_data_provider.h"

namespace velmora {

void InstallPlayer(Container& container) {
  container.Bind<SavedDataProvider>().As<ISavedDataProvider, IMutableSavedDataProvider>();
  container.Bind<PlayerActionsCountManager>().As<IPlayerActionsCountManager>();
  container.Bind<ArmyCapSizeManager>().As<IArmyCapSizeManager>();
  container.Bind<PlaySessionsCounter>().As<IPlaySessionsCounter>();
  // Each PlayerEnergyManager injects this interface, so the provider bound next relies on it when
  // it makes one.
  container.Bind<PlayerEnergyNotifierImpl>().As<IPlayerEnergyNotifier>();
  // Its constructor uses the signal bus and the local player provider at once; neither is bound in
  // this function.
  container.Bind<EnergyManagerProvider>().As<IEnergyManagerProvider>();
  container.Bind<FreeBattleCostProvider>().As<IBattleEnergyCostProvider>();
  container.Bind<InjectedPlayerManagersProvider>().As<IPlayerManagersProvider>();
  // Bound without an interface and therefore requested by its own class.
  container.Bind<CharacterFilteredCounter>();
}

}  // namespace velmora
