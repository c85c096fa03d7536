/*
 * Turns orb rewards announced in rank-ups into orbs of a given hero, and finds the hero whose orbs
 * a tier pays.
 */
#include "game/arena/leagues/hero_orb_rewards.h"

#include "core/math/mathf.h"
#include "game/data/data_loader.h"
#include "game/player/economy/gold_system.h"

namespace velmora {

// Call this once on a fresh copy: the amount is overwritten, so a second call would multiply it
// again.
void PayOrbsOfHero(std::vector<ArenaReward>& rewards, int32_t heroId) {
  for (ArenaReward& reward : rewards) {
    if (reward.rewardType != RewardType::evoItem) continue;
    const int32_t orbsPerRank =
        GoldSystem::DeprecatedEvoItemsPerRankup(*DataLoader::GetCharactersBaseDataByID(heroId), 0);
    reward.itemId = heroId;
    // If a rank-up took 40 orbs, an amount of 1.5 would become 60.
    reward.amount = static_cast<float>(RoundToInt(static_cast<float>(orbsPerRank) * reward.amount));
  }
}

std::optional<int32_t> FirstOrbHero(const RewardTier& tier) {
  for (const ArenaReward& reward : tier.rewards) {
    if (reward.rewardType == RewardType::evoItem) return reward.itemId;
  }
  return std::nullopt;
}

}  // namespace velmora
