/*
 * Fills a popup with what a chance reward may give. The reward goes into the view model first,
 * Refresh copies the model's values into the widgets, and only then is the popup shown, so it
 * opens with the new content.
 */
#include "screens/rewards/chance_reward_preview_popup_view.h"

#include "engine/scene/scene.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {

void ChanceRewardPreviewPopupView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);  // the popup's own title line
  b("description", description);
  b("containerImage", containerImage);
  b("rewardsPanel", rewardsPanel);
}

void ChanceRewardPreviewPopupView::ShowChanceReward(Ref<ChanceReward> chanceReward) {
  viewModel.SetReward(std::move(chanceReward));
  Refresh();
  Show();
}

void ChanceRewardPreviewPopupView::Refresh() {
  title->SetText(viewModel.Title());
  description->SetText(viewModel.Description());
  rewardsPanel->ShowRangedRewards(viewModel.PossibleRewards(), FindLocalPlayer());
  // An empty sprite name leaves the picture that the image already has.
  if (const std::string sprite = viewModel.ContainerSprite(); !sprite.empty()) containerImage->SetSprite(sprite);
  // Only x and y of the scale are used.
  const Vector3 scale = viewModel.ContainerSpriteScale();
  containerImage->Object().SetScale(Vector2{scale.x, scale.y});
}

}  // namespace velmora
