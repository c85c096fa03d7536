#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

// The price of one stat point in tomes.
struct HeroPointCost {
  int32_t cost = 0;
  TomeType tomeType = TomeType::Basic;

  bool operator==(const HeroPointCost&) const = default;

  void Fields(Archive& a);
};

struct HeroPointsCostConfig {
  PerRarityData<std::vector<HeroPointCost>> heroPointsCost;  // element 0 is the first point

  // Points count from 1. Empty for a point that has no price.
  std::optional<HeroPointCost> GetTomesCostFor(ObjectRarity characterRarity, int32_t point) const;

  void Fields(Archive& a);
};

using HeroPointsCostConfigProvider = HeroPointsCostConfig;

}  // namespace velmora
