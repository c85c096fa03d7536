#pragma once

#include <cstdint>

#include "core/ownership/event.h"

namespace velmora {

// How many heroes the local player may own before summoning stops. Heroes from rewards join regardless.
class IArmyCapSizeManager {
 public:
  virtual ~IArmyCapSizeManager() = default;

  virtual int32_t CurrentArmyCap() const = 0;
  virtual int32_t NextUpgradeArmyCap() const = 0;
  virtual int32_t NextUpgradeCostInDiamonds() const = 0;
  virtual int32_t NextUpgradeCostInGold() const = 0;
  virtual bool DidReachMaxCap() const = 0;
  // Takes no payment.
  virtual void UpgradeCap() = 0;

  Event<> onArmyCapChanged;
};

}  // namespace velmora
