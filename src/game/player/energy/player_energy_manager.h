/*
 * Declares the manager for one kind of energy, which works on a record and a cap function supplied
 * by EnergyManagerProvider. Reads compute the amount without writing, while changes of the amount
 * go through UpdateEnergy. The count of daily purchases lies in the same record but is changed
 * directly, with no event.
 */
#pragma once

#include <functional>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/player/energy/i_player_energy_manager.h"

namespace velmora {

class ITimeProvider;
struct EnergyTypeConfiguration;

// No timer runs: the amount is worked out from the record and the clock when it is read, and written when it changes.
class PlayerEnergyManager : public Tracked, public IPlayerEnergyManager {
 public:
  using CapFunction = std::function<int32_t(const EnergyData&)>;

  // The record must not be null, as its cap is calculated at once. The configuration is needed
  // only during this call, since what the manager uses of it is copied.
  PlayerEnergyManager(EnergyType type, Ref<EnergyData> energyData, const EnergyTypeConfiguration& configuration,
                      CapFunction calculateCap);

  // Goes on with another player's record.
  void SetEnergyData(Ref<EnergyData> record);

  EnergyType Type() const override { return type; }
  std::string EnergyRemainingOutOfCapString() const override;
  // Also true above the cap, where MissingEnergy stops at 0.
  bool IsCapped() const override { return MissingEnergy() == 0; }
  int32_t EnergyCap() const override { return BaseEnergyCap(); }
  // The result of the last calculation. A change in what the cap depends on shows only after
  // RefreshEnergyCap or SetEnergyData.
  int32_t BaseEnergyCap() const override { return energyData->calculatedEnergyCap; }
  int32_t DailyEnergyPurchases() const override { return energyData->dailyEnergyPurchases; }
  int32_t EnergyRemaining() const override;
  const std::vector<int32_t>& RefillRepeatedMultiplier() const override { return refillRepeatedMultiplier; }
  int32_t CurrentSecondsToNextGain() const override;
  int32_t ExplicitCapDelta() const override { return energyData->explicitCapDelta; }
  int32_t MissingEnergy() const;

  void UseEnergy(int32_t energyAmount) override;
  void AddEnergy(int32_t energyAmount) override { UpdateEnergy(energyAmount); }
  void RefreshEnergyCap() override;
  // Above the cap this adds 0, so a surplus of 80 out of 60 stays 80.
  void RefillEnergy() override { UpdateEnergy(MissingEnergy()); }
  void IncreaseDailyEnergyPurchases() override { ++energyData->dailyEnergyPurchases; }
  void ResetDailyData() override { energyData->dailyEnergyPurchases = 0; }

  // Raised by UseEnergy alone, with the requested amount as given, after the record has been
  // written and onEnergyChanged raised.
  Event<EnergyType, int32_t> onEnergySpent;

 private:
  int32_t SecondsSinceLastUpdate() const;
  void UpdateEnergy(int32_t energyDelta);

  Inject<IPlayerEnergyNotifier> playerEnergyNotifier;
  Inject<ITimeProvider> timeProvider;

  EnergyType type;
  Ref<EnergyData> energyData;
  int32_t secondsToEnergyGain;
  std::vector<int32_t> refillRepeatedMultiplier;
  CapFunction calculateCap;
};

}  // namespace velmora
