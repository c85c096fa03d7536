/*
 * Each getter reads the box held at that moment, so a new box shows on the next call. With no box
 * set they give neutral values: empty text, an empty list, or a scale of 1 on each axis.
 */
#include "game/rewards/chance/chance_reward_preview_popup_view_model.h"

#include "game/rewards/chance/chance_reward.h"

namespace velmora {

std::string ChanceRewardPreviewPopupViewModel::Title() const { return chanceReward ? chanceReward->DisplayName() : ""; }

std::string ChanceRewardPreviewPopupViewModel::Description() const {
  return chanceReward ? chanceReward->Description() : "";
}

std::string ChanceRewardPreviewPopupViewModel::ContainerSprite() const {
  return chanceReward ? chanceReward->PreviewSprite().sprite : "";
}

Vector3 ChanceRewardPreviewPopupViewModel::ContainerSpriteScale() const {
  return chanceReward ? chanceReward->PreviewSprite().scale : Vector3{1, 1, 1};
}

std::vector<Ref<RewardWithRange>> ChanceRewardPreviewPopupViewModel::PossibleRewards() const {
  return chanceReward ? chanceReward->PossibleRewards() : std::vector<Ref<RewardWithRange>>{};
}

}  // namespace velmora
