#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tables/int_range.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

struct ExpeditionArtifactWeightAndLevelRange {
  int32_t numberOfArtifacts = 0;
  IntRange weight;  // at the first and at the last of its levels
  IntRange availableForLevels;

  int32_t WeightForLevel(int32_t level) const;

  void Fields(Archive& a);
};

// How many artifacts an expedition brings home, and how rare.
struct ExpeditionArtifactDataObject {
  std::vector<ExpeditionArtifactWeightAndLevelRange> expeditionArtifactWeightAndLevelRanges;
  PerRarityData<int32_t> itemRarityWeightMap;

  std::vector<ExpeditionArtifactWeightAndLevelRange> GetExpeditionArtifactWeightAndLevelRangeByLevel(
      int32_t level) const;
  // These three report a level that no entry covers.
  int32_t GetRandomNumberOfArtifacts(int32_t level) const;
  IntRange ArtifactsAmountRangeForLevel(int32_t level) const;
  float AverageArtifactsAmountForLevel(int32_t level) const;
  ObjectRarity GetRandomArtifactRarity() const;

  void Fields(Archive& a);
};

}  // namespace velmora
