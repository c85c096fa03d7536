/*
 * Turns the signal that the party reached a location into a call of the encounter router. The
 * router gets its routes from the stage's data and works on a bundle that holds the player, map,
 * dialogs, signals and map callbacks. Both are made when first needed and then kept by the
 * component, so they last over the encounters of the scene.
 */
#include "screens/maps_view/encounters/explore_encounters.h"

#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_map.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/encounters/routes/explore_routes.h"
#include "screens/maps_view/explore/explore_map_visuals.h"

namespace velmora {

void ExploreEncounters::Bind(Binder& b) {
  Component::Bind(b);
  b("battleDialog", battleDialog);
  b("exploreScreens", exploreScreens);
}

void ExploreEncounters::OnStarted() {
  UntilDestroyed().Subscribe<PartyReachedLocationSignal>(*signalBus, &ExploreEncounters::OnPartyReachedLocation);
}

PresentedEventRefBundle& ExploreEncounters::RefBundle() {
  // What the bundle points to is looked up once and reused by later routes. The map visuals and
  // announcements are fetched with TryGet, so they may be null there.
  if (!refBundle) {
    const ExploreSceneInputDto& input = *exploreSceneMessage->input;
    refBundle = PresentedEventRefBundle{.localPlayer = input.player,
                                        .map = input.map,
                                        .battleDialog = battleDialog.Get(),
                                        .exploreProgress = &*playerExploreProgress,
                                        .signalBus = &*signalBus,
                                        .exploreStateManager = &*exploreStateManager,
                                        .mapVisualUtils = mapVisualUtils.TryGet(),
                                        .announcements = announcements.TryGet(),
                                        .exploreScreens = exploreScreens.Get()};
    const Weak<ExploreMapVisuals> visuals = GetScene().Root().GetInChildren<ExploreMapVisuals>();
    // The map is held weakly and locked on each call, so a call after it is gone does nothing. The
    // flag is turned round on the way: enabled true becomes blocked false.
    refBundle->setTileClicksEnabled = [visuals](bool isEnabled) {
      if (const auto map = visuals.Lock()) map->SetInteractionsBlocked(!isEnabled);
    };
    refBundle->sendPartyBack = [visuals](const OverworldLocation& location) {
      if (const auto map = visuals.Lock()) map->overworldTileClicked(location, {});
    };
  }
  return *refBundle;
}

void ExploreEncounters::Route(const OverworldLocation& location) {
  if (!router) router.emplace(CreateExploreRoutes(exploreSceneMessage->input->stageData.Get()));
  PresentedEventRefBundle& bundle = RefBundle();
  // A location without a tile has nothing to route and is dropped here, before the router sees it.
  if (!bundle.Map().TryGetTile(location)) return;
  router->Route(location, bundle);
}

void ExploreEncounters::OnPartyReachedLocation(const PartyReachedLocationSignal& signal) { Route(signal.location); }

}  // namespace velmora
