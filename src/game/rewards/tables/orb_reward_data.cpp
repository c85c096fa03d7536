/*
 * Draws the rarity of an orb hero and the number of orbs, both by weight. The two draws are
 * separate: the rarity picked by RandomizeRarity is meant to be passed on by the caller, and the
 * amount is then drawn from the entries of that rarity.
 */
#include "game/rewards/tables/orb_reward_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"

namespace velmora {

void OrbAmountProbability::Fields(Archive& a) {
  a("rewardRarity", rewardRarity);
  a("rewardLevel", rewardLevel);
  a("weight", weight);
  a("amount", amount);
}

int32_t OrbRewardData::DrawOrbAmount(ObjectRarity rarity) const {
  std::vector<std::pair<int32_t, int32_t>> amountsAndWeights;
  for (const OrbAmountProbability& entry : orbAmountProbabilities) {
    // Negative weights count as 0, so they cannot lower the total that the pick works with.
    if (entry.rewardRarity == rarity) amountsAndWeights.emplace_back(entry.amount, std::max(0, entry.weight));
  }
  if (!amountsAndWeights.empty()) return RandomElementForWeights(amountsAndWeights).first;
  VortisanLogger::LogReportedError("Borked state: RandomElementForWeights for a list of size 0");
  return 0;
}

int32_t OrbRewardData::DrawOrbsAmount(ObjectRarity rarity, int32_t draws) const {
  int32_t orbs = 0;
  // Each draw is independent, and a count of zero or less gives 0 orbs.
  for (int32_t draw = 0; draw < draws; ++draw) orbs += DrawOrbAmount(rarity);
  return orbs;
}

ObjectRarity OrbRewardData::RandomizeRarity(const std::vector<ObjectRarity>& pool) const {
  PerRarityData<int32_t> weights;
  // Weights are assigned, not added, so a rarity listed twice in the pool is no likelier.
  for (const ObjectRarity rarity : pool) weights[rarity] = orbRarityProbabilitiesMap[rarity];
  return GetRandomEnumValueByWeights(weights);
}

void OrbRewardData::Fields(Archive& a) {
  a("orbRarityProbabilitiesMap", orbRarityProbabilitiesMap);
  a("orbAmountProbabilities", orbAmountProbabilities);
}

}  // namespace velmora
