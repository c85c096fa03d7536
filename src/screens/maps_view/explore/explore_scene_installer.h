#pragma once

#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"

namespace velmora {

class InventoryBag;
class OverworldMapTilesManager;
class OverworldParty;
class PartyMovement;

// Fills the explore scene's container: the rules of the run and the scene's own views.
class ExploreSceneInstaller : public engine::SceneInstaller, public ILocalPartyProvider {
 public:
  void Bind(Binder& b) override;
  void InstallBindings(Container& container) override;

  // The party that the player walks.
  Weak<OverworldParty> LocalParty() const override { return localPartyObject; }

 private:
  Weak<PartyMovement> partyMovement;
  Weak<OverworldMapTilesManager> mapTilesManager;
  Weak<OverworldParty> localPartyObject;
  Weak<InventoryBag> inventoryBag;
};

}  // namespace velmora
