#include "screens/maps_view/episode/unlockables/mine_unlockable.h"

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/maps_view/map_buildings/building_signals.h"

namespace velmora {

void MineUnlockable::Setup(Unlockable& owner) { unlockable = RefTo(&owner); }

void MineUnlockable::OnEnabled() {
  UpdateMineVisuals(nullptr);
  signalBus->TryUnsubscribe<MineUpgradedSignal>(this, &MineUnlockable::OnMineUpgraded);
  signalBus->Subscribe<MineUpgradedSignal>(this, &MineUnlockable::OnMineUpgraded);
}

void MineUnlockable::OnDisabled() {
  if (signalBus) signalBus->TryUnsubscribe<MineUpgradedSignal>(this, &MineUnlockable::OnMineUpgraded);
}

void MineUnlockable::UpdateMineVisuals(const MineUpgradedSignal* signal) {
  if (!unlockable) return;
  if (signal && (!signal->mine || signal->mine->Location() != unlockable->Location())) return;
  const Ref<Player> player = FindLocalPlayer();
  const Ref<Mine> mine = player ? player->TryGetMine(unlockable->Location()) : nullptr;
  if (!mine) return;
  unlockable->LoadUnlockableSprite(
      Format("explore/structures/mine_{0}", UnlockableAssets::ImageForUnlockableLevel(mine->Level())));
}

}  // namespace velmora
