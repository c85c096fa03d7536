/*
 * Derives the present energy from the stored amount and the seconds since the record's timestamp.
 * Spending, gains, refills and cap refreshes all end in UpdateEnergy, which writes the regenerated
 * points into the record, moves the timestamp, renews the notifications and raises
 * onEnergyChanged. The cap is kept in the record and changes only when it is recalculated.
 */
#include "game/player/energy/player_energy_manager.h"

#include <algorithm>

#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/energy/energy_configuration.h"

namespace velmora {

PlayerEnergyManager::PlayerEnergyManager(EnergyType type, Ref<EnergyData> energyData,
                                         const EnergyTypeConfiguration& configuration, CapFunction calculateCap)
    : type(type),
      secondsToEnergyGain(configuration.secondsToGain),
      refillRepeatedMultiplier(configuration.refillRepeatedMultiplier),
      calculateCap(std::move(calculateCap)) {
  // Called in the body, when calculateCap is already set, because SetEnergyData uses it.
  SetEnergyData(std::move(energyData));
}

// Raises no event; the provider does that once every manager has its new record.
void PlayerEnergyManager::SetEnergyData(Ref<EnergyData> record) {
  energyData = std::move(record);
  energyData->calculatedEnergyCap = calculateCap(*energyData);
}

std::string PlayerEnergyManager::EnergyRemainingOutOfCapString() const {
  return Format("{0}/{1}", EnergyRemaining(), EnergyCap());
}

int32_t PlayerEnergyManager::EnergyRemaining() const {
  const int32_t stored = energyData->energyRemaining;
  // A surplus above the cap is returned untouched, and the division below never meets a zero.
  if (stored >= EnergyCap() || secondsToEnergyGain <= 0) return stored;
  // With 50 stored, a cap of 60 and 180 seconds per point, 400 seconds give 50 + 2 = 52. A long
  // absence stops at 60.
  return SaturateToInt(
      std::min<int64_t>(int64_t{stored} + SecondsSinceLastUpdate() / secondsToEnergyGain, EnergyCap()));
}

int32_t PlayerEnergyManager::MissingEnergy() const { return std::max(EnergyCap() - EnergyRemaining(), 0); }

int32_t PlayerEnergyManager::CurrentSecondsToNextGain() const {
  if (IsCapped() || secondsToEnergyGain <= 0) return 0;
  return secondsToEnergyGain - SecondsSinceLastUpdate() % secondsToEnergyGain;
}

// A clock that was set back gives no energy, and takes none away.
int32_t PlayerEnergyManager::SecondsSinceLastUpdate() const {
  const int64_t milliseconds = ToTimestamp(timeProvider->Now()) - energyData->lastUpdatedRoundedTimestamp;
  return std::max(0, RoundToInt(static_cast<double>(milliseconds) / 1000));
}

void PlayerEnergyManager::UseEnergy(int32_t energyAmount) {
  UpdateEnergy(-energyAmount);
  onEnergySpent(type, energyAmount);
}

void PlayerEnergyManager::RefreshEnergyCap() {
  energyData->calculatedEnergyCap = calculateCap(*energyData);
  UpdateEnergy(0);
}

void PlayerEnergyManager::UpdateEnergy(int32_t energyDelta) {
  // The way made towards the next point survives the change.
  const int32_t secondsToNextGain = CurrentSecondsToNextGain();
  const int32_t progress = secondsToNextGain == 0 ? 0 : secondsToEnergyGain - secondsToNextGain;
  // Must be written before the timestamp: EnergyRemaining counts from the old one, and the points
  // regenerated since would be lost.
  energyData->energyRemaining = std::max(0, SaturateToInt(int64_t{EnergyRemaining()} + energyDelta));
  energyData->lastUpdatedRoundedTimestamp = ToRoundedTimestamp(timeProvider->Now()) - int64_t{progress} * 1000;

  playerEnergyNotifier->UpdateNotifications(type, MissingEnergy(), EnergyCap(), CurrentSecondsToNextGain(),
                                            secondsToEnergyGain);
  onEnergyChanged();
}

}  // namespace velmora
