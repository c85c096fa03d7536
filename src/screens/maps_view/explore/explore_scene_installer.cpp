/*
 * Fills the explore scene's container: objects already standing in the scene are bound by
 * reference, while helpers and view models are bound as types for the container to build. Bind has
 * to fill the fields before InstallBindings runs, because that dereferences them without a check.
 * The installer also binds itself, so a routine asked of it runs on the map visuals.
 */
#include "screens/maps_view/explore/explore_scene_installer.h"

#include "core/di/container.h"
#include "game/maps/explore/install_explore_rules.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/explore_map_visuals.h"
#include "screens/maps_view/explore/hud/loot_bag.h"
#include "screens/maps_view/explore/hud/stage_state_progress.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/dialogs/install_dialogs.h"

namespace velmora {

void ExploreSceneInstaller::Bind(Binder& b) {
  SceneInstaller::Bind(b);
  b("partyMovement", partyMovement);
  b("mapTilesManager", mapTilesManager);
  b("localPartyObject", localPartyObject);
  b("inventoryBag", inventoryBag);
  b("mapVisuals", mapVisuals);
  b("exploreAnimations", exploreAnimations);
  b("exploreScreens", exploreScreens);
}

// False while the map is hidden or disabled as well as when it is missing; RunRoutine checks only
// the last of these, so ask here first.
bool ExploreSceneInstaller::CanRunRoutines() const { return mapVisuals && mapVisuals->IsActiveAndEnabled(); }

// With no map visuals the task is dropped without being handed on, and the caller is not told.
void ExploreSceneInstaller::RunRoutine(Task<> routine) {
  if (mapVisuals) mapVisuals->StartRoutine(std::move(routine));
}

void ExploreSceneInstaller::InstallBindings(Container& container) {
  // Announcements fly to the bag while this scene is up. The binding lives in the scene's own container, so it goes
  // with the scene rather than pointing at a bag that is gone.
  container.BindReference<IAnnouncementFlyTarget>(*inventoryBag);
  container.BindReference<PartyMovement>(*partyMovement);
  container.BindReference<OverworldMapTilesManager>(*mapTilesManager);
  container.BindReference<OverworldParty>(*localPartyObject);
  container.BindReference<ILocalPartyProvider>(*this);
  container.BindReference<IExploreMapVisualsRoutineProvider>(*this);
  container.BindReference<ExploreAnimations>(*exploreAnimations);
  container.Bind<ExploreBattleCompletedAnimationHandler>();
  // Bound under the class too, since ExploreMapVisuals injects the concrete type rather than the
  // interface.
  container.Bind<ExploreMapVisualUtils>().As<ExploreMapVisualUtils, IExploreMapVisualUtils>();
  container.Bind<ExploreBattleTips>().As<IExploreTipPresenter>();
  container.Bind<LootBagViewModel>().As<LootBagViewModel, IInitializable, IDisposable>();
  container.BindReference<ExploreScreens>(*exploreScreens);
  // Transient, so each request gets a view model of its own instead of sharing one.
  container.Bind<StageStateProgressViewModel>().Transient();
  InstallStoryDialog(container);
  InstallExploreRules(container);
  container.DeclareSignal<AutoExploreStateChangedSignal>();
  container.DeclareSignal<ExploreSpeedBoostStateChangedSignal>();
  container.Bind<AutoExploreManager>().As<IAutoExploreManager>();
  // The pre-battle dialog's formation button opens the army screen over the map.
  InstallPartyMgmt(container);
}

}  // namespace velmora
