#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class Expedition;
class ISceneContextSignalBus;
class Unlockable;
struct ExpeditionUpgradedSignal;

// Beside an expedition camp's unlockable: the camp is drawn as it stands at the expedition's level, and again after
// each upgrade of that expedition.
class ExpeditionUnlockable : public Component {
 public:
  // Before the object is active.
  void Setup(Unlockable& owner);
  // The expedition is the one whose id is the map of the camp's place.
  int32_t ExpeditionId() const;
  // The player's expedition, kept once found.
  Ref<Expedition> GetExpedition();
  void UpdateExpeditionVisuals();

 protected:
  void OnEnabled() override;

 private:
  void OnExpeditionUpgraded(const ExpeditionUpgradedSignal& signal);

  Weak<Unlockable> unlockable;
  Ref<Expedition> expedition;
  Inject<ISceneContextSignalBus> signalBus;
};

}  // namespace velmora
