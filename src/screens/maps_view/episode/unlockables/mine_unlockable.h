#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/save/places/player_mine_data.h"

namespace velmora {

class ISceneContextSignalBus;
class Mine;
class Unlockable;
struct MineUpgradedSignal;
enum class UnlockableState : int32_t;

// Beside a mine's unlockable: the mine wears the picture of its level, and a new one when it goes up a level. The mine
// is the player's from the moment its unlockable opens, so that the army can guard it before it is first entered.
class MineUnlockable : public Component {
 public:
  // Before the object is active.
  void Setup(Unlockable& owner);
  // Without a signal, or for an upgrade of this mine: the picture of the player's mine here (made if it is not there
  // yet), and the unlockable locked for as long as the mine is.
  void UpdateMineVisuals(const MineUpgradedSignal* signal);
  const Ref<PlayerMineData>& MineData() const { return mineData; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnMineUpgraded(const MineUpgradedSignal& signal) { UpdateMineVisuals(&signal); }
  // A mine that opens is taken by the player, and stands idle until heroes guard it.
  void UnlockMineDataIfNeeded(UnlockableState state);

  Weak<Unlockable> unlockable;
  Ref<Mine> mine;
  Ref<PlayerMineData> mineData;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
