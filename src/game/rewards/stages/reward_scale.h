#pragma once

#include <cstdint>

namespace velmora {

class Archive;
enum class RewardType : int32_t;

// Multiplies the level-table amounts of one type of reward.
struct RewardScale {
  RewardType rewardType{};
  float scale = 1;

  bool operator==(const RewardScale&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
