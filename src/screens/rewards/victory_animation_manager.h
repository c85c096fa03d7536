#pragma once

#include "game/rewards/presentation/victory_presentation.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class ChestLevelView;
class ChestOpenPreviewDialog;
class IAudioManager;
struct SagaDifficultiesConfigObject;
class IMutableVictoryAnimationManagerProvider;
class QuickRewardCell;
class ReasonBase;
class ResourceCapBonus;
class StarsInfoPopupView;
class RewardsPanel;
class TimedAdPanel;
class UpgradeArtifactPopup;

// The full-screen overlay that shows a reward event, page by page, over whatever the scene shows. Its rules stand in
// VictoryPresentation, which it registers as the scene's presentation; it lays itself out, animates and forwards
// the player's taps.
class VictoryAnimationManager : public PresentableScreen {
 public:
  void Bind(Binder& b) override;

  VictoryPresentation& Rules() const { return *rules; }
  void PlayerAccepted();
  // What each of a stage's stars asks, lit for those won.
  void StarsInfoClicked();
  void HandleBackPressed() override;
  bool OnBackCloseAttempt() override;
  // Runs a routine on the overlay, showing it for the routine when it was hidden and closing it after.
  Task<> SafeStartCoroutine(Task<> routine);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void Layout();
  void PresentUncollectedOnStart();
  void ToggleContentCanvas(bool shouldShow);
  void ShowRewardPanel(bool shown);
  void PreviewTreasuryChest(Ref<UnlockableChest> chest);
  // The top bar counts the gold and diamonds that the last accept collects up with its gain effect.
  void ArmTopBarGains() const;
  ReasonBase* ReasonFor(VictoryReasonKind kind) const;
  Task<> PerformVictorySequence();
  // The words of the banner, its reason and its rewards, laid out and hidden, made a part of each frame's share at a
  // time while the overlay waits to show them: those of a stage won are some hundreds, 8 ms in one frame.
  Task<> ForeseeWords();
  Task<> ShowRewards();
  Task<> GuardedRoutine(Task<> routine);
  Task<> FireCompletionSignalAndClose();
  Task<> FireCompletionSignal();
  // Quick rewards one by one on the quick canvas; they were granted when they were won.
  Task<> FlyIn(VictoryPresentation::Rewards rewards, std::vector<Vector2> positions);
  void OnFlyIn(const VictoryPresentation::Rewards& flyIns, const std::vector<Vector2>& positions, bool announcement);
  void OnQuickReward(const Ref<PlayerReward>& reward, Vector2 position);
  void OnQuickAnimation(const std::string& rewardSprite, Color color, const std::string& awardText, Vector2 position,
                        Color outlineColor);
  // A won artifact tapped among the rewards is shown with its stats, to look at only.
  void RewardPressed(const Ref<PlayerReward>& reward);
  void AdStarted();
  void AdPaidOut();
  void AdFinished();

  Ref<VictoryPresentation> rules;
  Inject<IMutableVictoryAnimationManagerProvider> provider;
  Inject<IAudioManager> audioManager;
  // The stars of a stage won are drawn in the style of its story difficulty.
  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfigObject;

  Weak<SceneObject> contentCanvas;
  Weak<Animator> contentAnimator;
  Weak<SceneObject> blockingCanvas;
  Weak<SceneObject> quickCanvas;
  Weak<SceneObject> fireworksContainer;
  Weak<SceneObject> banner;
  Weak<Text> title;
  Weak<Text> subtitle;
  Weak<Text> completedStageTitle;
  Weak<TimedAdPanel> timedAd;
  Weak<RewardsPanel> rewardsPanel;
  Weak<Button> tapToSkip;
  Weak<Image> tapToSkipImage;
  Weak<Text> skipText;
  // The reason views, one for each kind of reason, and the one shown now.
  Weak<ReasonBase> QuestCompleteObject;
  Weak<ReasonBase> VictoryObject;
  Weak<ReasonBase> StageVictoryObject;
  Weak<ReasonBase> ChestObject;
  Weak<ReasonBase> ChanceRewardObject;
  Weak<ReasonBase> OrbSackObject;
  Weak<ReasonBase> ForgeObject;
  Weak<ReasonBase> LeagueRankingObject;
  Weak<ReasonBase> UncollectedObject;
  Weak<ReasonBase> DedOvoObject;
  Weak<ReasonBase> RavezezoObject;
  Weak<ReasonBase> structureFoundObject;
  Weak<ReasonBase> victoryReasonObject;
  Weak<SceneObject> chestLevelTitleContainer;
  Weak<Text> chestLevelTitle;
  Weak<Text> chestDescriptionTitle;
  Weak<ChestLevelView> chestLevelView;
  Weak<Text> structureNameText;
  Weak<SceneObject> starsRow;
  Weak<SceneObject> starsInfoButton;
  Weak<StarsInfoPopupView> starsInfoPopupView;
  Weak<SceneObject> energyCapSection;
  Weak<ResourceCapBonus> resourceCapBonus;
  Weak<SceneObject> dismissButton;
  // In a scene with a treasury, a chest won for its slots is shown there first.
  Weak<ChestOpenPreviewDialog> chestOpenPreviewDialog;
  // Made on the first tap on a won artifact, over the rest of the overlay.
  std::string artifactPopupTemplate;
  Weak<UpgradeArtifactPopup> artifactPopup;
  TemplateRef quickRewardPrefab;
  std::vector<Color> backgroundColors;
  // The banner's picture for each type, by the type's value.
  std::vector<SpriteRef> bannerSprites;
  bool shouldOfferAd = true;
  // Home-type scenes show what a restart left uncollected.
  bool presentsUncollectedOnStart = false;

  int32_t safeCoroutineCount = 0;
  bool shouldCloseWhenRoutinesFinish = false;
};

}  // namespace velmora
