#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/tables/int_range.h"
#include "game/rewards/stages/reward_bundle.h"

namespace velmora {

class Archive;

struct RewardBundlesContainer {
  std::vector<Ref<RewardBundle>> rewardBundles;
};

// A row of the table of base amounts.
struct RewardLevelToValue {
  RewardType rewardType{};
  int32_t rewardLevel = 0;
  int32_t baseValue = 0;

  void Fields(Archive& a);
};

// The picture for a range of amounts of one type of reward.
struct RewardValueSprite {
  RewardType rewardType{};
  IntRange valueRange;
  std::string sprite;

  void Fields(Archive& a);
};

}  // namespace velmora
