#pragma once

#include "game/rewards/records/reward_type.h"

namespace velmora::SortComparisonMethods {

// For `StableSort` over pairs of an index and a `Ref` to an unadjusted reward: heroes first, then evolution items.
inline constexpr auto SMART_PERSONAL_REWARDS_COMPARISON_FUNC = [](const auto& x, const auto& y) {
  const auto group = [](RewardType type) { return type == RewardType::hero ? 0 : type == RewardType::evoItem ? 1 : 2; };
  return group(x.second->rewardType) - group(y.second->rewardType);
};

}  // namespace velmora::SortComparisonMethods
