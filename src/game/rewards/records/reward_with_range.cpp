/*
 * Merges lists of reward ranges, matching entries by similarity of reward so that a kind already
 * in the source grows in place.
 */
#include "game/rewards/records/reward_with_range.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void RewardWithRange::Combine(std::vector<Ref<RewardWithRange>>& source,
                              const std::vector<Ref<RewardWithRange>>& target) {
  for (const auto& added : target) {
    const auto isSimilar = [&](const RewardWithRange& other) { return other.reward->IsSmiliarReward(*added->reward); };
    const Ref<RewardWithRange> existing = FindRef(source, isSimilar);
    if (!existing) {
      source.push_back(added);
      continue;
    }
    existing->max += added->max;
    // The minimum grows only if every target entry is this same kind. Gold 5-10 merged with gold
    // 1-3 alone gives 6-13; with an item beside it, 5-13.
    const bool isCertain = std::ranges::all_of(target, [&](const auto& other) { return isSimilar(*other); });
    if (isCertain) existing->min += added->min;
  }
}

}  // namespace velmora
