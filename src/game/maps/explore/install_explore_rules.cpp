/*
 * Registers everything an explore run needs in one container: first the signal types, then the
 * services, some under an interface and some under their own type. The state manager is the one
 * binding with an explicit order.
 */
#include "game/maps/explore/install_explore_rules.h"

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/maps/explore/auto_explore_analytics.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/explore/explore_battle_events.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"

namespace velmora {

namespace {

// After the scene's other services, so that they hear of the first state.
constexpr int32_t STATE_MANAGER_ORDER = 100;

// Expands to one DeclareSignal call for each type, from left to right; an empty list declares
// nothing.
template <typename... Signals>
void DeclareSignals(Container& scene) {
  (scene.DeclareSignal<Signals>(), ...);
}

}  // namespace

void InstallExploreRules(Container& scene) {
  DeclareSignals<PartyReachedLocationSignal, PlayerRecruitedHeroSignal, PlayerRecruitHeroSkippedSignal,
                 ExploreBattleCompletedSignal, TreasureCollectedSignal, NPCRescuedSignal, SpecialConditionReachedSignal,
                 LootItemAddedSignal, LoadSideQuestStateSignal, SpawnRequestedSignal, RequestRecruitCharacterSignal,
                 StageStateCompletionEventsFinishedSignal, RevealMapRequestedSignal,
                 StageStateStartEventsFinishedSignal, StageStateLoadedSignal, StageSideStateLoadedSignal,
                 StageStateCompletedSignal, VictoryConditionMetSignal, OverworldTileEffectSignal,
                 PlayerChangedVehicleSignal>(scene);
  // Bound by interface, so whoever injects ISceneContextSignalBus, as ExploreStateManager does,
  // need not know the class behind it.
  scene.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  // Bound as itself, since the state manager injects the concrete type.
  scene.Bind<PlayerExploreProgress>();
  scene.Bind<AutoExploreAnalytics>().As<IAutoExploreAnalytics>();
  scene.Bind<ExploreSceneContextPlayerProvider>().As<IContextPlayerProvider>();
  scene.Bind<PlayerExploreBattleEndedListener>();
  scene.Bind<ExploreBattleOrchestrator>();
  scene.Bind<ExploreStateManager>().Order(STATE_MANAGER_ORDER);
}

}  // namespace velmora
