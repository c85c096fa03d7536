#pragma once

#include <vector>

#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

struct OrbAmountProbability {
  ObjectRarity rewardRarity{};
  int32_t rewardLevel = 0;  // no draw reads it
  int32_t weight = 0;
  int32_t amount = 0;

  void Fields(Archive& a);
};

// How rare the hero of an orb pack is, and how many orbs the pack holds.
struct OrbRewardData {
  PerRarityData<int32_t> orbRarityProbabilitiesMap;
  std::vector<OrbAmountProbability> orbAmountProbabilities;

  // A rarity without amounts is reported and gives 0.
  int32_t DrawOrbAmount(ObjectRarity rarity) const;
  // The sum of that many draws.
  int32_t DrawOrbsAmount(ObjectRarity rarity, int32_t draws) const;
  ObjectRarity RandomizeRarity(const std::vector<ObjectRarity>& pool) const;

  void Fields(Archive& a);
};

}  // namespace velmora
