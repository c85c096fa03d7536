/*
 * Looks up what a hero's stat point costs, from a price list per rarity, and names the fields of
 * both types for the archive.
 */
#include "game/data/progression/hero_points_cost_config.h"

#include "core/json/archive.h"

namespace velmora {

std::optional<HeroPointCost> HeroPointsCostConfig::GetTomesCostFor(ObjectRarity characterRarity, int32_t point) const {
  const std::vector<HeroPointCost>& costs = heroPointsCost[characterRarity];
  // With five prices in the list, point 5 reads element 4, while points 0 and 6 have no price.
  if (point < 1 || point > std::ssize(costs)) return std::nullopt;
  return costs[point - 1];
}

void HeroPointCost::Fields(Archive& a) {
  a("cost", cost);
  a("tomeType", tomeType);
}

void HeroPointsCostConfig::Fields(Archive& a) { a("heroPointsCost", heroPointsCost); }

}  // namespace velmora
