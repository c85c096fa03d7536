#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ISceneContextSignalBus;
class Unlockable;
struct MineUpgradedSignal;

// Beside a mine's unlockable: the mine wears the picture of its level, and a new one when it goes up a level.
class MineUnlockable : public Component {
 public:
  // Before the object is active.
  void Setup(Unlockable& owner);
  // Without a signal, or for an upgrade of this mine: the picture of the player's mine here, once the player has one.
  void UpdateMineVisuals(const MineUpgradedSignal* signal);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnMineUpgraded(const MineUpgradedSignal& signal) { UpdateMineVisuals(&signal); }

  Weak<Unlockable> unlockable;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
