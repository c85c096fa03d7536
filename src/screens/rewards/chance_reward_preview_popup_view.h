#pragma once

#include "game/rewards/chance/chance_reward_preview_popup_view_model.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ChanceReward;
class RewardsPanel;

// A box before it is won: its name, how many rewards it draws and every reward that it may hold.
class ChanceRewardPreviewPopupView : public ModalPopup, public IChanceRewardPreviewView {
 public:
  std::string AnalyticsName() const override { return "ChanceRewardPreviewPopupView"; }

  void Bind(Binder& b) override;
  void ShowChanceReward(Ref<ChanceReward> chanceReward) override;
  void Refresh();
  const ChanceRewardPreviewPopupViewModel& ViewModel() const { return viewModel; }

 private:
  Weak<Text> title;
  Weak<Text> description;
  Weak<Image> containerImage;
  Weak<RewardsPanel> rewardsPanel;
  ChanceRewardPreviewPopupViewModel viewModel;
};

}  // namespace velmora
