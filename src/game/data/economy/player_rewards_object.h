#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

// A named list of rewards in the content.
struct PlayerRewardsObject {
  std::vector<Ref<PlayerReward>> rewards;
};

}  // namespace velmora
