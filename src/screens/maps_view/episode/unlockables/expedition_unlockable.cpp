/*
 * Keeps a camp's picture in step with its expedition's level. Enabling draws it once and then
 * listens for upgrades until disabled, so an upgrade missed while hidden is caught by the next
 * enabling.
 */
#include "screens/maps_view/episode/unlockables/expedition_unlockable.h"

#include "core/signals/signal_bus.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"

namespace velmora {

void ExpeditionUnlockable::Setup(Unlockable& owner) { unlockable = RefTo(&owner); }

int32_t ExpeditionUnlockable::ExpeditionId() const { return unlockable ? unlockable->Location().mapID : 0; }

Ref<Expedition> ExpeditionUnlockable::GetExpedition() {
  // Only a found expedition is kept; while the player or the expedition is missing, each call
  // looks again.
  if (expedition) return expedition;
  if (const Ref<Player> player = FindLocalPlayer())
    expedition = player->GetExpeditionManager().GetExpedition(ExpeditionId());
  return expedition;
}

void ExpeditionUnlockable::OnEnabled() {
  UpdateExpeditionVisuals();
  UntilDisabled().Subscribe<ExpeditionUpgradedSignal>(*signalBus, &ExpeditionUnlockable::OnExpeditionUpgraded);
}

void ExpeditionUnlockable::UpdateExpeditionVisuals() {
  const Ref<Expedition> place = GetExpedition();
  if (!unlockable || !place) return;
  // Pictures are asked for one above the auto-explore level, so level 0 uses picture 1.
  unlockable->LoadUnlockableSprite(
      ExploreTileArt::StructureSpriteFor(OverworldObject::ExpeditionCamp, place->AutoExploreLevel() + 1));
}

void ExpeditionUnlockable::OnExpeditionUpgraded(const ExpeditionUpgradedSignal& signal) {
  // Upgrades of other expeditions arrive here too and are dropped by id.
  if (signal.expedition && signal.expedition->Id() == ExpeditionId()) UpdateExpeditionVisuals();
}

}  // namespace velmora
