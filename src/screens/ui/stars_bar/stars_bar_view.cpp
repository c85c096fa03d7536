/*
 * Draws a bar of reward milestones from a view model and sends taps back to it. At start the bar
 * subscribes to the view model's two events and to each segment's tap, then draws once. A refresh
 * event lays out the whole bar again, while an update event redraws the state of a single segment.
 * A tap travels from the segment, with its index, through the bar to the view model, whose update
 * event then brings the new state back to that segment.
 */
#include "screens/ui/stars_bar/stars_bar_view.h"

#include "core/text/number_text.h"
#include "engine/controls/slider.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/ui/motion/motion_components.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

void ProgressBarSegmentView::Bind(Binder& b) {
  Component::Bind(b);
  b("segmentStarsAmount", segmentStarsAmount);
  b("rewardCollectBubble", rewardCollectBubble);
  b("rewardCollectableBackground", rewardCollectableBackground);
  b("rewardIcon", rewardIcon);
  b("completionMark", completionMark);
  b("rewardAmountText", rewardAmountText);
  b("rewardReadyNotificationIcon", rewardReadyNotificationIcon);
  b("collectButton", collectButton);
  b("bounceScript", bounceScript);
  b("toolTipHandler", toolTipHandler);
  b("Collect", &ProgressBarSegmentView::Collect);
}

void ProgressBarSegmentView::Setup(int32_t index, const Ref<PlayerReward>& reward, ProgressBarSegmentState state,
                                   int32_t itemsAmount, bool hideAfterCollect) {
  // Both fields are set before UpdateSegmentState, which reads the hide flag; the index is what
  // Collect later sends with a tap.
  segmentIndex = index;
  shouldHideAfterCollect = hideAfterCollect;
  segmentStarsAmount->SetText(std::to_string(itemsAmount));
  UpdateSegmentState(state, reward);
}

std::string ProgressBarSegmentView::AmountText(int32_t amount) {
  return amount < 2 ? std::string() : ToGameString(amount, GameStringShortenFormatCondition::From1K);
}

// A null reward still updates the state visuals but leaves the icon, amount and tooltip text as
// they were.
void ProgressBarSegmentView::UpdateSegmentState(ProgressBarSegmentState state, const Ref<PlayerReward>& reward) {
  const bool ready = state == ProgressBarSegmentState::ReadyToCollect;
  const bool collected = state == ProgressBarSegmentState::Collected;
  rewardCollectBubble->SetActive(!(shouldHideAfterCollect && collected));
  rewardReadyNotificationIcon->SetActive(ready);
  if (reward) {
    const std::string sprite = RewardUtils::RewardToSprite(*reward);
    // An empty sprite name keeps the icon already shown.
    if (!sprite.empty()) rewardIcon->SetSprite(sprite);
    rewardAmountText->SetText(AmountText(reward->amount));
  }
  collectButton->SetInteractable(ready);
  // A reward ready to collect bounces; a stopped one stands back at its place.
  bounceScript->SetEnabled(ready);
  rewardCollectableBackground->SetColor(rewardCollectableBackground->GetColor().WithAlpha(ready ? 1 : 0.75f));
  // A tap on a reward not to be collected yet, or collected already, names it.
  toolTipHandler->SetEnabled(!ready);
  if (reward) toolTipHandler->toolTipText = TooltipText(*reward);
  // A collected reward either loses its bubble or gains this mark, never both, depending on the
  // hide flag from Setup.
  completionMark->SetActive(collected && !shouldHideAfterCollect);
}

std::string ProgressBarSegmentView::TooltipText(const PlayerReward& reward) {
  // Artifact data is asked for only when the reward is an artifact, and null data simply leaves
  // the plain name.
  const Ref<ArtifactData> artifact = reward.IsArtifact() ? reward.GetArtifactData() : nullptr;
  return reward.DisplayName() + (artifact && artifact->IsSkin() ? "\nSkin" : "");
}

void SegmentedProgressBarView::Bind(Binder& b) {
  Component::Bind(b);
  b("progressBarSegments", progressBarSegments);
  b("counterText", counterText);
  b("progressBar", progressBar);
  b("progressBarFill", progressBarFill);
  b("bar", bar);
}

void SegmentedProgressBarView::OnStarted() {
  UntilDestroyed().Add(ViewModel().OnRefreshRequired, &SegmentedProgressBarView::Initialize);
  UntilDestroyed().Add(ViewModel().OnUpdateSegmentRequired, &SegmentedProgressBarView::UpdateSegmentState);
  for (const Weak<ProgressBarSegmentView>& segment : progressBarSegments) {
    segment->OnCollectButtonClicked.Add(this, &SegmentedProgressBarView::OnSegmentCollect);
  }
  // The episode may have been loaded before this view started, so the first draw cannot wait for a
  // refresh event.
  Initialize();
}

void SegmentedProgressBarView::Initialize() {
  const auto& rewards = ViewModel().RewardsInfo();
  bar->SetActive(!rewards.empty());
  if (rewards.empty()) return;
  counterText->SetText(ViewModel().CounterText());
  // Progress is a share, so 0.5 on a slider with a maximum of 10 sets 5.
  progressBar->SetValue(ViewModel().Progress() * progressBar->MaxValue());
  progressBarFill->SetColor(ViewModel().FillColor());
  // Spare segments are hidden, and rewards beyond the last segment get no view.
  for (size_t i = 0; i < progressBarSegments.size(); ++i) {
    const Weak<ProgressBarSegmentView>& segment = progressBarSegments[i];
    segment->Object().SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    // Each milestone stands on the bar where its share of the stars ends.
    const float share = static_cast<float>(i + 1) / static_cast<float>(rewards.size());
    // Positions are measured from the middle of the bar: with four rewards on a width of 400, the
    // first share of 0.25 gives -100 and the last share of 1 gives 200.
    segment->Object().SetAnchoredPosition({(share - 0.5f) * progressBar->Object().Size().x, 0});
    segment->Setup(static_cast<int32_t>(i), rewards[i].first, rewards[i].second,
                   ViewModel().SegmentItemsAmount(static_cast<int32_t>(i)),
                   ViewModel().ShouldHideProgressRewardsAfterCollect());
  }
}

// Both lists are checked because their lengths may differ. The index, needed amount and hide flag
// stay as the last Setup left them.
void SegmentedProgressBarView::UpdateSegmentState(int32_t index) {
  const auto& rewards = ViewModel().RewardsInfo();
  if (index < 0 || index >= static_cast<int32_t>(rewards.size()) ||
      index >= static_cast<int32_t>(progressBarSegments.size())) {
    return;
  }
  progressBarSegments[index]->UpdateSegmentState(rewards[index].second, rewards[index].first);
}

}  // namespace velmora
