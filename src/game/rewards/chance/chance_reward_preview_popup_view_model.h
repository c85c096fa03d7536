#pragma once

#include <string>
#include <vector>

#include "core/math/vector3.h"
#include "core/ownership/ref.h"

namespace velmora {

class ChanceReward;
struct RewardWithRange;

// What the preview of a box shows: its name, what it holds and its picture.
class ChanceRewardPreviewPopupViewModel {
 public:
  void SetReward(Ref<ChanceReward> reward) { chanceReward = std::move(reward); }
  const Ref<ChanceReward>& Reward() const { return chanceReward; }

  std::string Title() const;
  std::string Description() const;
  std::string ContainerSprite() const;
  Vector3 ContainerSpriteScale() const;
  std::vector<Ref<RewardWithRange>> PossibleRewards() const;

 private:
  Ref<ChanceReward> chanceReward;
};

}  // namespace velmora
