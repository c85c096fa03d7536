#pragma once

#include "engine/view.h"
#include "game/rewards/stages/stage_rewards.h"
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class IPartyMgmtUIController;
class IPlayerViewingContextManager;
class IVictoryAnimationManagerProvider;
class QuestAdditionalInfo;
struct CharacterAssignment;
class IRewardDataContainer;
class IGameProgressManager;
class ISagaDifficultyHolder;
class IStageDataMutator;
class RewardPreviewsList;
class StageEnemiesContainerView;
class StarRating;
class StarsInfoPopupView;
class TreasuryFullViewModel;
struct SagaDifficultiesConfigObject;

// The popup of a stage tapped on the episode map: what it is, what it costs and gives, and the buttons that start it.
class StageInfoPopupView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "StageInfoPopupView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

  void ShowDialog(StageInfoViewModel::Configuration configuration);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool ForeseeOpening();
  void OnClickExploreButton();
  void OnClickQuickButton();
  void ShowStatus(AttemptsAndEnergyStatus status);
  // Out of today's attempts: offers more for diamonds, dearer each time, until the stage's resets run out.
  void PresentMissingQuickSkipsAlert();
  void OnClickResetDailyCompletionsButton() { PresentMissingQuickSkipsAlert(); }
  void RefreshDailyCompletions();
  void OnClickInfoButton();
  // The warning over a stage whose sure chest a full treasury could not take.
  void OnClickTreasuryFullButton();
  // A roster too large to send whole chooses its party on the army screen, which starts the stage.
  Task<> ShowAssignmentScreen();
  void UnregisterFromPartySelectionEvents();
  void OnPartySelectionDismissed();
  // Starts the stage, through the army screen when the roster is too large to send whole.
  void AttemptExplore();
  void SetupTreasuryFull();
  void SetupAutoExploreInfo();
  void OnPartySelectionConfirmed(std::vector<CharacterAssignment> assignments);

  Weak<Text> stageNumberingTitle;
  Weak<Text> stageTitle;
  Weak<Text> stageDescription;
  Weak<SceneObject> ribbon;
  Weak<Text> ribbonText;
  Weak<StarRating> starsController;
  Weak<Text> dailyCompletionsTitle;
  Weak<SceneObject> resetDailyCompletionsButton;
  Weak<Text> autoExploreText;
  Weak<SceneObject> autoExploreLockedContainer;
  Weak<SceneObject> autoExploreUnlockedContainer;
  Weak<Text> exploreEnergyAmount;
  Weak<Text> quickEnergyAmount;
  Weak<Button> exploreButton;
  Weak<Button> quickButton;
  Weak<SceneObject> treasuryFullButton;
  std::vector<Weak<Image>> energyCostIcons;
  Weak<SceneObject> quickCompletionUnlockText;
  Weak<StageEnemiesContainerView> enemiesContainerView;
  // The enemies' strength and the gold, diamonds and experience the stage is sure to give.
  Weak<QuestAdditionalInfo> questInfo;
  Weak<RewardPreviewsList> rewardPreviewListContent;
  Weak<StarsInfoPopupView> starsInfoPopupView;
  // The kinds of reward that wear a badge saying why they are there.
  std::vector<StageRewardType> rewardTypesWithBadge{StageRewardType::Today, StageRewardType::NewHero,
                                                    StageRewardType::Completion, StageRewardType::ThreeStarCompletion};
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<StageInfoViewModel> viewModel;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<TreasuryFullViewModel> treasuryFull;
  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfigObject;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  // The army screen that it opened for its stage, until a party goes or the screen closes.
  Subscriptions heardOfPartyChooser{*this, Subscriptions::Until::Destroyed};
  bool isViewingContextPushed = false;
  // Its stage was set on it, hidden, as it was foreseen: being enabled does not set it again.
  bool isSetAhead = false;
  // A full treasury could not take the chest that the stage is sure to give.
  bool guaranteesChest = false;
};

}  // namespace velmora
