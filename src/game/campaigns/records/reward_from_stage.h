#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Archive;

// The label of the tile reward bundle that applies from a stage level on.
struct RewardFromStage {
  int32_t fromStageLevel = 0;
  std::string rewardBundle;

  void Fields(Archive& a);
};

}  // namespace velmora
