#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class ChanceReward;

// Implemented by each scene that can preview a box.
class IChanceRewardUIController {
 public:
  virtual ~IChanceRewardUIController() = default;

  virtual void ShowChanceRewardPopup(Ref<ChanceReward> chanceReward) = 0;
};

}  // namespace velmora
