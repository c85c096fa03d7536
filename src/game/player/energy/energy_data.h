#pragma once

#include <cstdint>

#include "core/text/enum.h"

namespace velmora {

class Archive;

VELMORA_ENUM(EnergyType, World = 0, Tournament = 1, Guild = 2, Train = 3, DedOvoArena = 4);

// The saved state of one kind of energy. The present amount follows from the stored one and the time since.
struct EnergyData {
  int32_t calculatedEnergyCap = 0;  // worked out at run time, not saved
  int32_t energyRemaining = 0;
  int64_t lastUpdatedRoundedTimestamp = 0;
  int32_t dailyEnergyPurchases = 0;
  int32_t explicitCapDelta = 0;  // a cap bonus earned before caps followed the castle level

  void Fields(Archive& a);
};

}  // namespace velmora
