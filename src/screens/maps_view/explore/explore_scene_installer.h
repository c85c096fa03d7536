#pragma once

#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/maps_view/explore/utils/explore_animations.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"

namespace velmora {

class ExploreMapVisuals;
class ExploreScreens;
class InventoryBag;
class OverworldMapTilesManager;
class OverworldParty;
class PartyMovement;

// Fills the explore scene's container: the rules of the run and the scene's own views.
class ExploreSceneInstaller : public engine::SceneInstaller,
                              public ILocalPartyProvider,
                              public IExploreMapVisualsRoutineProvider {
 public:
  void Bind(Binder& b) override;
  void InstallBindings(Container& container) override;

  // The party that the player walks.
  Weak<OverworldParty> LocalParty() const override { return localPartyObject; }
  // The map view's routines run while the map is on screen.
  bool CanRunRoutines() const override;
  void RunRoutine(Task<> routine) override;

 private:
  Weak<PartyMovement> partyMovement;
  Weak<OverworldMapTilesManager> mapTilesManager;
  Weak<OverworldParty> localPartyObject;
  Weak<InventoryBag> inventoryBag;
  Weak<ExploreMapVisuals> mapVisuals;
  Weak<ExploreAnimations> exploreAnimations;
  Weak<ExploreScreens> exploreScreens;
};

}  // namespace velmora
