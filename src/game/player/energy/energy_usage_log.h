#pragma once

#include <cstdint>
#include <string>

#include "game/player/energy/energy_data.h"

namespace velmora {

// A change of energy, as it goes along with some remote calls.
struct EnergyUsageLog {
  EnergyType energyType = EnergyType::World;
  int32_t prevEnergy = 0;
  int32_t currEnergy = 0;
  std::string desc;

  // A cost is a negative change.
  static EnergyUsageLog CreateFromCurrentAndChange(EnergyType energyType, int32_t currEnergy, int32_t energyChange,
                                                   std::string desc) {
    return {energyType, currEnergy - energyChange, currEnergy, std::move(desc)};
  }

  bool operator==(const EnergyUsageLog&) const = default;
};

}  // namespace velmora
