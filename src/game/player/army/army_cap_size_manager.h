/*
 * Declares the army cap manager that works on the local player's saved data and holds no cap of
 * its own.
 */
#pragma once

#include "core/di/inject.h"
#include "game/player/army/i_army_cap_size_manager.h"

namespace velmora {

class ILocalPlayerProvider;
struct PlayerArmySizeCapData;

class ArmyCapSizeManager : public IArmyCapSizeManager {
 public:
  int32_t CurrentArmyCap() const override;
  int32_t NextUpgradeArmyCap() const override;
  int32_t NextUpgradeCostInDiamonds() const override;
  int32_t NextUpgradeCostInGold() const override;
  bool DidReachMaxCap() const override;
  void UpgradeCap() override;

 private:
  // Gives a writable reference although const, and UpgradeCap changes the save through it.
  PlayerArmySizeCapData& Saved() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
