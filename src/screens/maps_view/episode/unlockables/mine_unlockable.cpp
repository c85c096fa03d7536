/*
 * Draws a mine's marker from the player's mine at the same location, and opens that mine once the
 * marker is unlocked. Creation runs the first update, which needs the unlockable from Setup;
 * upgrade signals run it again.
 */
#include "screens/maps_view/episode/unlockables/mine_unlockable.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/unlocks/unlockable_grants.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/maps_view/map_buildings/building_signals.h"

namespace velmora {

void MineUnlockable::Setup(Unlockable& owner) { unlockable = RefTo(&owner); }

void MineUnlockable::OnCreated() {
  Component::OnCreated();
  UpdateMineVisuals(nullptr);
}

void MineUnlockable::OnEnabled() {
  Component::OnEnabled();
  // It follows its mine's upgrades while hidden too.
  UntilDestroyed().Subscribe<MineUpgradedSignal>(*signalBus, &MineUnlockable::OnMineUpgraded);
  if (unlockable) UntilDisabled().Add(unlockable->onStateUpdated, &MineUnlockable::UnlockMineDataIfNeeded);
}

void MineUnlockable::UpdateMineVisuals(const MineUpgradedSignal* signal) {
  if (!unlockable) return;
  // A null signal means an unconditional update; a signal for a mine elsewhere is ignored.
  if (signal && (!signal->mine || signal->mine->Location() != unlockable->Location())) return;
  const Ref<Player> player = FindLocalPlayer();
  if (!player) return VortisanLogger::LogError("Player provider is NULL!");
  // Asked before GetOrCreatePlayerMine, since afterwards the mine exists and would no longer count
  // as new.
  const bool isNew = !player->TryGetMine(unlockable->Location());
  mine = player->GetOrCreatePlayerMine(unlockable->Location());
  // A record just made from the map's data has no status of its own until it is refreshed: shut, for a mine that is
  // not the player's yet.
  if (isNew) mine->RefreshStatus();
  mineData = mine->MineData();
  unlockable->LoadUnlockableSprite(
      Format("explore/structures/mine_{0}", UnlockableAssets::ImageForUnlockableLevel(mine->Level())));
  // Any status but Locked opens the marker. The mine is stored before this change of state, so
  // UnlockMineDataIfNeeded finds it when the change is reported.
  unlockable->TransitionStateTo(mine->Status() == MineStatus::Locked ? UnlockableState::Locked
                                                                     : UnlockableState::Unlocked);
}

void MineUnlockable::UnlockMineDataIfNeeded(UnlockableState state) {
  // The mine stays null until an update has found the local player, and then there is nothing to
  // open.
  if (state != UnlockableState::Unlocked || !mine) return;
  UnlockableGrants::OpenMine(*mine, FindLocalPlayer().Get());
}

}  // namespace velmora
