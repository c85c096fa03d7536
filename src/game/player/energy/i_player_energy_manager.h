#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "game/player/energy/energy_data.h"
#include "game/player/resets/i_resets_data.h"

namespace velmora {

// The local player's energy of one kind. It regenerates up to the cap; rewards and purchases may go beyond it.
class IPlayerEnergyManager : public IResetsDailyData {
 public:
  using EnergyType = velmora::EnergyType;
  using EnergyData = velmora::EnergyData;

  virtual EnergyType Type() const = 0;
  virtual std::string EnergyRemainingOutOfCapString() const = 0;
  virtual bool IsCapped() const = 0;
  virtual int32_t EnergyCap() const = 0;
  virtual int32_t BaseEnergyCap() const = 0;
  virtual int32_t DailyEnergyPurchases() const = 0;
  virtual int32_t EnergyRemaining() const = 0;
  virtual const std::vector<int32_t>& RefillRepeatedMultiplier() const = 0;
  // 0 at or above the cap.
  virtual int32_t CurrentSecondsToNextGain() const = 0;
  virtual int32_t ExplicitCapDelta() const = 0;

  // Stops at 0; callers check first that there is enough.
  virtual void UseEnergy(int32_t energyAmount) = 0;
  virtual void AddEnergy(int32_t energyAmount) = 0;
  virtual void RefreshEnergyCap() = 0;
  virtual void RefillEnergy() = 0;
  virtual void IncreaseDailyEnergyPurchases() = 0;

  // Raised by the operations above and when the player is replaced, not by regeneration.
  Event<> onEnergyChanged;
};

class IEnergyManagerProvider {
 public:
  virtual ~IEnergyManagerProvider() = default;

  // The same manager for the whole run; it follows the local player when that is replaced.
  virtual IPlayerEnergyManager& GetEnergyManager(EnergyType type) = 0;
};

// Tells the player, through the device, when energy will be full.
class IPlayerEnergyNotifier {
 public:
  virtual ~IPlayerEnergyNotifier() = default;

  virtual void UpdateNotifications(EnergyType energyType, int32_t missingEnergy, int32_t energyCap,
                                   int32_t currentSecondsToNextGain, int32_t normalSecondsToGain) = 0;
};

}  // namespace velmora
