/*
 * Gathers the tunable numbers of the energy system: caps, pace of regeneration, terms of purchase
 * and the energy that play costs. EnergyConfiguration holds one EnergyTypeConfiguration for each
 * kind, with defaults set in the member initialisers. EnergyManagerProvider picks the block of a
 * kind through GetForType, reads its cap numbers at every cap calculation and passes it to the
 * manager it creates. That manager copies the seconds and the price multipliers once, so a later
 * change of those two does not reach it.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "game/player/configuration/configuration_data_holder.h"
#include "game/player/energy/energy_data.h"

namespace velmora {

class Archive;

// What one diamond purchase of energy gives and costs.
struct EnergyPopupConfiguration {
  // The kinds below fill this struct by position, so {120, 5, true} means 120 energy for 5
  // diamonds. Swapping the two integers here would still compile and exchange amount and cost.
  int32_t amount = 0;
  int32_t diamondCost = 0;
  bool allowRefills = false;

  void Fields(Archive& a);
};

// The defaults below name these members in order of declaration, as C++ requires of designated
// initialisers, so moving a member means moving it there too.
struct EnergyTypeConfiguration {
  // The cap before the increase earned through kingdom levels is added.
  int32_t baseCap = 0;
  int32_t maxPossibleCap = 0;  // below 1: no limit
  int32_t startingEnergy = 0;
  // Seconds for one point. At 0 or below the energy does not regenerate and the stored amount
  // stands as it is.
  int32_t secondsToGain = 0;
  EnergyPopupConfiguration popup;
  int32_t maxRefillsPerDay = 0;
  std::vector<int32_t> refillRepeatedMultiplier;  // on the price, by purchases made today
  // Lifts maxPossibleCap for the kind: a train cap of 10 with an increase of 15 becomes 25,
  // although the maximum says 20.
  bool canOverrideMaxCap = false;

  void Fields(Archive& a);
};

// The cost of playing a stage, by episode index.
struct EnergyPerEpisodeTypeData {
  std::vector<int32_t> energyPerEpisodeIndex;

  void Fields(Archive& a);
};

struct EnergyConfiguration {
  int32_t weeklyRefillEnergyGain = 1;
  int32_t dailyLoginEnergyGain = 20;
  int32_t innEnergyBonus = 30;
  int32_t dedovoBattleEnergyCost = 1;
  std::vector<EnergyPerEpisodeTypeData> energyPerEpisodeType{{}, {}};  // story, guild
  int32_t campaignEnergyCost = 0;
  float heroStageEnergyCostMultiplier = 2.0f;

  // From empty to the base cap takes 60 * 180 = 10800 seconds, three hours. The starting 120 lies
  // above that cap, and an amount at or above the cap does not grow until it has been spent down
  // below it.
  EnergyTypeConfiguration world{.baseCap = 60,
                                .maxPossibleCap = 220,
                                .startingEnergy = 120,
                                .secondsToGain = 180,
                                .popup = {120, 5, true},
                                .maxRefillsPerDay = std::numeric_limits<int32_t>::max(),
                                .refillRepeatedMultiplier = {4, 7, 10, 15, 20, 20, 30, 30, 40, 40}};
  // A maximum of 0 switches the limit off, so each increase counts in full here.
  EnergyTypeConfiguration dedovoArena{.baseCap = 10,
                                      .maxPossibleCap = 0,
                                      .startingEnergy = 10,
                                      .secondsToGain = 3600,
                                      .popup = {10, 25, false},
                                      .maxRefillsPerDay = 10,
                                      .refillRepeatedMultiplier = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  EnergyTypeConfiguration tourney{.baseCap = 25,
                                  .maxPossibleCap = 40,
                                  .startingEnergy = 25,
                                  .secondsToGain = 900,
                                  .popup = {30, 20, true},
                                  .maxRefillsPerDay = 10,
                                  .refillRepeatedMultiplier = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4}};
  EnergyTypeConfiguration guild{.baseCap = 30,
                                .maxPossibleCap = 60,
                                .startingEnergy = 30,
                                .secondsToGain = 720,
                                .popup = {100, 10, false},
                                .maxRefillsPerDay = 4,
                                .refillRepeatedMultiplier = {1, 3, 5, 7}};
  EnergyTypeConfiguration train{.baseCap = 10,
                                .maxPossibleCap = 20,
                                .startingEnergy = 10,
                                .secondsToGain = 600,
                                .popup = {10, 1, false},
                                .maxRefillsPerDay = 9999,
                                .refillRepeatedMultiplier = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                .canOverrideMaxCap = true};

  // Throws for a value that is no kind of energy.
  const EnergyTypeConfiguration& GetForType(EnergyType type) const;

  void Fields(Archive& a);
};

struct EnergyConfigurationDataHolder : ConfigurationDataHolder {
  EnergyConfiguration energyConfiguration;

  const EnergyConfiguration& Data() const { return energyConfiguration; }

  void Fields(Archive& a);
};

}  // namespace velmora
