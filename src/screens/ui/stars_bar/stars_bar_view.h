#pragma once

#include <vector>

#include "engine/controls/slider.h"
#include "engine/view.h"
#include "screens/ui/stars_bar/stars_progress_bar.h"

namespace velmora {

class Bounce;
class TooltipHandler;

// One milestone of a segmented bar: how much it needs, its reward in a bubble, and a tap to collect it when ready.
class ProgressBarSegmentView : public Component {
 public:
  void Bind(Binder& b) override;

  void Setup(int32_t index, const Ref<PlayerReward>& reward, ProgressBarSegmentState state, int32_t itemsAmount,
             bool hideAfterCollect);
  void UpdateSegmentState(ProgressBarSegmentState state, const Ref<PlayerReward>& reward);
  // Empty for an amount below 2.
  static std::string AmountText(int32_t amount);
  // The reward's name, and that an artifact is a hero's skin.
  static std::string TooltipText(const PlayerReward& reward);

  Event<int32_t> OnCollectButtonClicked;

 private:
  void Collect() { OnCollectButtonClicked(segmentIndex); }

  int32_t segmentIndex = 0;
  bool shouldHideAfterCollect = true;
  Weak<Text> segmentStarsAmount;
  Weak<SceneObject> rewardCollectBubble;
  Weak<Image> rewardCollectableBackground;
  Weak<Image> rewardIcon;
  Weak<SceneObject> completionMark;
  Weak<Text> rewardAmountText;
  Weak<SceneObject> rewardReadyNotificationIcon;
  Weak<Button> collectButton;
  Weak<Bounce> bounceScript;
  Weak<TooltipHandler> toolTipHandler;
};

// A bar of milestones drawn from its view model: the count so far, the fill, and a segment per milestone.
class SegmentedProgressBarView : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;
  virtual SegmentedProgressBarViewModel& ViewModel() = 0;

 private:
  void Initialize();
  void UpdateSegmentState(int32_t index);
  void OnSegmentCollect(int32_t index) { ViewModel().HandleRewardCollected(index); }

  std::vector<Weak<ProgressBarSegmentView>> progressBarSegments;
  Weak<Text> counterText;
  Weak<engine::Slider> progressBar;
  Weak<Image> progressBarFill;
  Weak<SceneObject> bar;
};

// The stars won in the episode on show, with their milestone rewards.
class StarsSegmentedProgressBarView : public SegmentedProgressBarView {
 protected:
  SegmentedProgressBarViewModel& ViewModel() override { return *viewModel; }

 private:
  Inject<StarsSegmentedProgressBarViewModel> viewModel;
};

}  // namespace velmora
