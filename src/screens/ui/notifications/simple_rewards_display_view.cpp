/*
 * Turns a list of rewards into a row of icon cells, replacing the cells of the previous list. Each
 * cell hands its sprite to its own provider and is that provider's listener from creation to
 * destruction, so the image is written in OnSpriteRefreshed and not in SetReward.
 */
#include "screens/ui/notifications/simple_rewards_display_view.h"

#include "engine/assets/assets.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

void SimpleRewardCell::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardImage", rewardImage);
  b("tooltip", tooltip);
}

void SimpleRewardCell::OnCreated() {
  Component::OnCreated();
  asyncSpriteProvider->AddListener(this);
}

void SimpleRewardCell::OnDestroyed() {
  asyncSpriteProvider->RemoveListener(this);
  Component::OnDestroyed();
}

void SimpleRewardCell::SetReward(const PlayerReward& reward) {
  const std::string address = RewardUtils::RewardToSprite(reward);
  // A reward with no sprite address sets an empty sprite, so no load is tried with an empty name.
  asyncSpriteProvider->SetSprite(address.empty() ? SpriteRef() : GetAssets().LoadSprite(address));
  tooltip->toolTipText = reward.NameWithoutQuantity();
}

void SimpleRewardCell::OnSpriteRefreshed(const SpriteRef& sprite) { rewardImage->SetSprite(sprite); }

void SimpleRewardsDisplayView::Bind(Binder& b) {
  Component::Bind(b);
  b("template", cellTemplate);
  b("contentContainer", contentContainer);
}

void SimpleRewardsDisplayView::LoadRewards(const std::vector<Ref<PlayerReward>>& rewards) {
  // The handles are weak: a cell whose object is already gone tests false and is passed over.
  for (const Weak<SimpleRewardCell>& cell : cells) {
    if (cell) cell->Object().Destroy();
  }
  cells.clear();
  for (const Ref<PlayerReward>& reward : rewards) {
    // Null rewards and failed cells are skipped, so `cells` can be shorter than `rewards` and
    // their indexes need not match.
    if (!reward) continue;
    const Weak<SimpleRewardCell> cell = Instantiate<SimpleRewardCell>(cellTemplate, contentContainer);
    if (!cell) continue;
    cell->SetReward(*reward);
    cells.push_back(cell);
  }
}

}  // namespace velmora
