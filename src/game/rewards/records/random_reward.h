#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

class Archive;
enum class ObjectRarity : int32_t;

VELMORA_ENUM(RandomRewardType, hero = 0, artifact = 1, orbs = 2);

// An offer's reward of which only the kind and the rarity are settled yet.
struct RandomReward {
  ObjectRarity rarity{};
  RandomRewardType rewardType = RandomRewardType::hero;
  int32_t amount = 0;  // for a hero, its packed rank and level

  void Fields(Archive& a);
};

}  // namespace velmora
