#pragma once

#include <vector>

#include "engine/view.h"
#include "game/arena/dedovo/session_init_model.h"
#include "game/arena/dedovo/vam_score_change_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ChanceReward;
class IChanceRewardPreviewView;
class ILoadingOverlay;
class IDedOvoTierConfigProvider;
class ITierConfig;
class RewardCell;
class TiersTabViewModel;
struct RewardWithRange;
namespace engine {
class Slider;
}

// A tier's medal.
class TierNumberView : public Component {
 public:
  void Bind(Binder& b) override;
  void SetIcon(const std::string& sprite);

 private:
  Weak<Image> icon;
};

class TierStarsContainerView : public Component {
 public:
  void Bind(Binder& b) override;
  void InitWithTierConfig(const ITierConfig& tierConfig);

 private:
  std::vector<Weak<Image>> starImages;
};

// The rewards that a tier can pay at the cycle's end, with how much of each.
class TierPossibleRewardsView : public Component {
 public:
  void Bind(Binder& b) override;
  void SetRewards(std::vector<Ref<RewardWithRange>> rewards);
  void Toggle();
  void InstantiateRewardCells();
  static std::string GetRangeString(int32_t min, int32_t max);

 protected:
  void OnEnabled() override;

 private:
  Weak<SceneObject> rewardsGrid;
  TemplateRef tierRewardPreviewCellPrefab;
  std::vector<Ref<RewardWithRange>> rewardsWithRanges;
  bool shouldInstantiateRewards = true;
};

// One tier of the list: its threshold, colour, medal, stars, battle reward and possible rewards.
class TierInfoCardView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const TierModel& tierModel, const ITierConfig* tierConfig, bool isCurrent);
  // Whether the rewards hold a box; the first one becomes the card's.
  bool LoadChanceReward(const std::vector<Ref<RewardWithRange>>& rewards);
  void ClickedCard();
  void Collapse();
  // The box that the tier pays at the cycle's end, when it pays one.
  const Ref<ChanceReward>& GetChanceReward() const { return chanceReward; }

  Event<TierInfoCardView&> OnClicked;

 private:
  Ref<ChanceReward> chanceReward;
  Weak<Image> rewardIcon;
  Weak<TierStarsContainerView> tierStarsContainerView;
  Weak<TierNumberView> tierNumberView;
  Weak<Text> minScoreText;
  Weak<Image> background;
  Weak<TierPossibleRewardsView> tierPossibleRewardsView;
  Weak<RewardCell> battleRewardCell;
  std::vector<Weak<SceneObject>> objectsToShowOnlyWhenCurrent;
};

// Every tier of the cycle as a card, the player's own marked.
class TiersTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "TiersTabView"; }
  void Bind(Binder& b) override;
  Task<> Refresh();
  void InitData(int32_t count);
  void InstantiateCard(int32_t index);
  void OnClickedCard(TierInfoCardView& card);
  void ShowChanceRewardPreviewPopup(Ref<ChanceReward> chanceReward);

 protected:
  void OnCreated() override;

 private:
  Weak<SceneObject> content;
  Weak<IChanceRewardPreviewView> chanceRewardPreviewPopupView;
  TemplateRef tierInfoCardPrefab;
  Inject<TiersTabViewModel> viewModel;
  Weak<ILoadingOverlay> loadingOverlay;
  std::vector<Weak<TierInfoCardView>> allCardViews;
  Weak<TierInfoCardView> lastClickedCard;
};

// The bar of the attack tab from the player's tier to the next, or the top tier's box with the score.
class TierProgressView : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateUI(const std::vector<TierModel>& tiers, int64_t playerScore);
  void Clicked() { OnClicked(); }

  Event<> OnClicked;

 private:
  void SetMedal(TierNumberView& view, const TierModel& tier);

  Weak<RewardCell> battleRewardCell;
  Weak<SceneObject> tierProgressContainer;
  Weak<TierNumberView> currentTierView;
  Weak<TierNumberView> nextTierView;
  Weak<engine::Slider> progressBar;
  Weak<Text> progressBarNumbers;
  Weak<SceneObject> topTierContainer;
  Weak<TierNumberView> topTierView;
  Weak<Text> topTierScore;
  Inject<IDedOvoTierConfigProvider> tierConfigProvider;
};

// The score of an attack's outcome, counting from the old to the new value tier by tier.
class VamScoreChangeView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(VamScoreChangeViewModel model);
  void UpdateScoreValue(int32_t value, int32_t minValue, int32_t maxValue, TierType tierType);

 protected:
  void OnEnabled() override;

 private:
  void SetupView();
  Task<> AnimateScoreChanges();
  Task<> AnimateScore(VamScoreChangeViewModel::TierScoreChange step);

  Weak<Text> scoreText;
  Weak<engine::Slider> scoreSlider;
  Weak<Text> scoreIncreaseText;
  Weak<Text> scoreDecreaseText;
  Weak<TierNumberView> tierNumberView;
  std::optional<VamScoreChangeViewModel> viewModel;
  Inject<IDedOvoTierConfigProvider> tierConfigProvider;
};

}  // namespace velmora
