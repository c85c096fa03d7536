/*
 * Maps an energy record to its archive keys; calculatedEnergyCap is left out, since SetEnergyData
 * recalculates it.
 */
#include "game/player/energy/energy_data.h"

#include "core/json/archive.h"

namespace velmora {

void EnergyData::Fields(Archive& a) {
  a("energyRemaining", energyRemaining);
  a("lastUpdatedRoundedTimestamp", lastUpdatedRoundedTimestamp);
  a("dailyEnergyPurchases", dailyEnergyPurchases);
  a("explicitCapDelta", explicitCapDelta);
}

}  // namespace velmora
