/*
 * Names the fields under which the energy settings pass through an archive, and finds the settings
 * of one energy type. The types nest: the holder passes the whole configuration, which passes its
 * settings per type, which in turn pass their popup.
 */
#include "game/player/energy/energy_configuration.h"

#include <stdexcept>

#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {

// Returns a reference into this configuration, so it must not outlive it. A new energy type needs
// a case here.
const EnergyTypeConfiguration& EnergyConfiguration::GetForType(EnergyType type) const {
  switch (type) {
    case EnergyType::World:
      return world;
    case EnergyType::Tournament:
      return tourney;
    case EnergyType::Guild:
      return guild;
    case EnergyType::Train:
      return train;
    case EnergyType::DedOvoArena:
      return dedovoArena;
  }
  // Reached by a value without a case; throwing avoids handing out another type's settings.
  throw std::out_of_range(Format("Unsupported energy type {0}", ToString(type)));
}

void EnergyPopupConfiguration::Fields(Archive& a) {
  a("amount", amount);
  a("diamondCost", diamondCost);
  a("allowRefills", allowRefills);
}

void EnergyTypeConfiguration::Fields(Archive& a) {
  a("baseCap", baseCap);
  a("maxPossibleCap", maxPossibleCap);
  a("startingEnergy", startingEnergy);
  a("secondsToGain", secondsToGain);
  a("popup", popup);
  a("maxRefillsPerDay", maxRefillsPerDay);
  a("refillRepeatedMultiplier", refillRepeatedMultiplier);
  a("canOverrideMaxCap", canOverrideMaxCap);
}

void EnergyPerEpisodeTypeData::Fields(Archive& a) { a("energyPerEpisodeIndex", energyPerEpisodeIndex); }

// The keys are the names used in the data, so renaming one cuts the field off from data already
// written.
void EnergyConfiguration::Fields(Archive& a) {
  a("weeklyRefillEnergyGain", weeklyRefillEnergyGain);
  a("dailyLoginEnergyGain", dailyLoginEnergyGain);
  a("innEnergyBonus", innEnergyBonus);
  a("dedovoBattleEnergyCost", dedovoBattleEnergyCost);
  a("energyPerEpisodeType", energyPerEpisodeType);
  a("campaignEnergyCost", campaignEnergyCost);
  a("heroStageEnergyCostMultiplier", heroStageEnergyCostMultiplier);
  a("world", world);
  a("dedovoArena", dedovoArena);
  a("tourney", tourney);
  a("guild", guild);
  a("train", train);
}

void EnergyConfigurationDataHolder::Fields(Archive& a) {
  // The base class passes its own fields first; without this call they would be left out.
  ConfigurationDataHolder::Fields(a);
  a("energyConfiguration", energyConfiguration);
}

}  // namespace velmora
