#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerReward;

// A possible reward with the least and the most of it that can be given.
struct RewardWithRange {
  Ref<PlayerReward> reward;
  int32_t min = 0;
  int32_t max = 0;

  RewardWithRange(Ref<PlayerReward> reward, int32_t min, int32_t max) : reward(std::move(reward)), min(min), max(max) {}

  // Merges `target` into `source`. An entry that `source` lacks is shared, not copied.
  static void Combine(std::vector<Ref<RewardWithRange>>& source, const std::vector<Ref<RewardWithRange>>& target);
};

}  // namespace velmora
