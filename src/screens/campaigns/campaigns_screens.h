/*
 * Declares the campaigns' screens, from the list of areas, through the hex map of one level, to
 * the dialogue over a single hex. The popup links to the map component and the map links to the
 * dialogue, both through Weak, so a link can be empty and has to be tested before use. All three
 * views inject a CampaignsViewModel and read the chosen area, campaign and tile from it. The
 * controller stands outside this chain: it opens the scene that holds the popup and is what other
 * screens call.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/view.h"
#include "game/data/consts/campaign_consts.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
// The registry appears here just as a reference parameter, so this declaration is enough and the
// engine's header stays out of every file that includes this one.
class ComponentRegistry;
}  // namespace engine

// These types are used below through Weak, Inject, Ref, pointers and references, none of which
// needs the full type in a declaration. A member held by value would need the real header.
class BigActionButton;
class IRewardDataContainer;
class IStageDataMutator;
class Campaign;
class IChanceRewardUIController;
class IVictoryAnimationManagerProvider;
class ILoadingProgressOverlay;
class CampaignAreaPanel;
class CampaignButton;
class CampaignChooseDifficultyPopup;
class CampaignHexVisuals;
class CampaignInfoPopupView;
class CampaignLogicStrategySelector;
class CampaignMapBackgroundManager;
class CampaignMapVisuals;
class CampaignPreviewManager;
class CampaignStatesView;
class CampaignsViewModel;
class ChanceReward;
class CharacterFilteredCounter;
class ICampaignLogicStrategy;
class ICampaignUnlockManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class IPlayerViewingContextManager;
class IPlayModesManager;
class LoadCharacterAvatar;
class MilestonesSliderView;
class RandomArea;
class RewardPreviewsList;
class StageEnemiesContainerView;
class StagePartyContainerView;
class TooltipHandler;
class TextTimerVisuals;
struct CampaignEventDto;
struct PlayerReward;

// The popup over a hex that can be entered: its stage's enemies, rewards and party, and the way in.
class CampaignDetailsDialogue : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "CampaignDetailsDialogue"; }
  static constexpr char PARTY_EMPTY[] = "Party is empty!";
  static constexpr char REQUIREMENTS_NOT_MET[] = "Requirements not met!";
  static constexpr char PARTY_NOT_FULL[] = "Party not full!";
  // A reference and not a copy: the text lives in GameConsts, and a change there reaches this
  // tooltip too.
  static constexpr const auto& INVALID_PARTY = GameConsts::Campaigns::INVALID_PARTY_CANT_EXPLORE_TOOLTIP_TEXT;

  void Bind(Binder& b) override;
  void RefreshUI();
  void OnExploreButtonClicked();
  void ShowExploreDisabledTooltipIfNeeded();
  void OnEditPartyButtonClicked();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SetupUI();
  void SetupConfirmButton();
  void SetExploreButtonStateAccordingToParty();
  // As Task<> these two can wait at a co_await without blocking the frame. The Weak links below
  // may have emptied by the time they resume, so they need a new test after each wait.
  Task<> OnEnterTile();
  Task<> OnDisallowedEnterTile();

  Weak<Text> title;
  Weak<BigActionButton> exploreButton;
  Weak<StageEnemiesContainerView> enemiesContainerView;
  Weak<StagePartyContainerView> partyContainerView;
  Weak<RewardPreviewsList> rewardPreviewListContent;
  // The bubble over the explore button that says why it is off.
  Weak<TooltipHandler> exploreButtonTooltipHandler;
  // Starts as opaque red: full red, no green, no blue, full alpha.
  Color exploreTopTextColor{1, 0, 0, 1};
  // Tells a saved look from the starting values of the two fields below. A preset of 0 alone
  // cannot show whether it was read from the button or never set.
  bool didSaveButtonColor = false;
  int32_t exploreButtonOriginalColorPreset = 0;
  Color exploreButtonOriginalColor;
  Inject<CampaignsViewModel> viewModel;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
};

// The map of one campaign level: its hexes, its level and goal, the milestones, and the way on to the next level.
class CampaignVisuals : public Component {
 public:
  // Refers to the shared text, as INVALID_PARTY does above.
  static constexpr const auto& PROCEED = GameConsts::Campaign::CAMPAIGN_NEXT_LEVEL_ACTION_CONFIRMATION;
  static constexpr char COLLECT[] = "Collect!";
  static constexpr char NEXT_LEVEL[] = "Next Level";
  static constexpr char CAMPAIGNS[] = "Campaigns";

  void Bind(Binder& b) override;
  void LoadCampaign(Ref<RandomArea> area, Ref<Campaign> campaign);
  void Refresh();
  // The hex comes by reference, so there has to be one. Whether it is available is the caller's
  // verdict, passed along with it.
  void CoordPressed(CampaignHexVisuals& hex, bool isAvailable);
  void OnNextAreaButtonClickedHandler();
  bool IsTileDialogueShown() const;
  void CloseTileDialogue();
  // Public and Weak: code outside can reach the dialog, and the link empties by itself once the
  // dialog is gone.
  Weak<IAlertDialog> alertDialog;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void RefreshNextAreaButton();
  void MoveToNextCampaign();
  void FocusMap();
  void ShowChanceReward(Ref<ChanceReward> reward);
  void ShowInfo();
  // A guild's campaign shows its members' changes as they come.
  void SubscribeToLiveEvents();
  void UnsubscribeFromLiveEvents();
  void OnCampaignUpdateEvent(const CampaignEventDto& event);

  Weak<Text> screenTitle;
  Weak<CampaignMapVisuals> mapVisuals;
  Weak<CampaignButton> campaignButton;
  Weak<CampaignMapBackgroundManager> backManager;
  Weak<CampaignDetailsDialogue> campaignDetailsDialogue;
  Weak<CampaignInfoPopupView> campaignInfoDialogue;
  Weak<BigActionButton> nextAreaButton;
  Weak<CampaignStatesView> campaignStatesView;
  Weak<MilestonesSliderView> milestonesSliderView;
  Weak<Text> endTimer;
  Weak<TextTimerVisuals> endTimerCountdown;
  // A Ref, so this area stays alive even after the view model has moved on to another one. The
  // guild id beside it is likewise a copy of its own.
  Ref<RandomArea> liveArea;
  std::string liveGuildId;
  Inject<CampaignsViewModel> viewModel;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAlertDialogs> alertDialogs;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IChanceRewardUIController> chanceRewardUIController;
};

// The campaigns' popup: the list of areas, and the map of the one picked.
class CampaignsManager : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "CampaignsManager"; }
  void Bind(Binder& b) override;
  void BackgroundTapped() override;
  void ReloadScreenData() override;

  // The id alone leaves the area still to be found; the overload below is for callers that already
  // hold the area and its campaign.
  void Load(int32_t areaId);
  void Load(Ref<RandomArea> area, Ref<Campaign> campaign);
  // In the view model a difficulty is an index into DifficultyScales(), counted from 0, and one
  // outside the list gives an empty name and an empty rule text.
  void HandleDifficultySelected(int32_t difficulty);
  void SetDefaultState(bool shouldReload);
  bool IsMapShown() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnScreenStop() override;

 private:
  void CreateCampaignSelectionPanel(const Ref<RandomArea>& area);
  void InitPanel(CampaignAreaPanel& panel, const Ref<RandomArea>& area);
  void OnAreaPanelSelected(Ref<RandomArea> area);
  void ShowCampaignMap();
  // The top bar shows the energy that the shown campaign's stages spend: the world's, or the guild's.
  void SetupTopPanelEnergy();
  // A plain pointer hands over no ownership and, unlike a reference, can be null when there is no
  // campaign.
  void SetTopPanelCharacterCounter(const Campaign* campaign);
  std::string CurrentHealthLabel() const;

  TemplateRef campaignPanelPrefab;
  Weak<SceneObject> campaignsList;
  Weak<SceneObject> campaignsListContent;
  Weak<CampaignVisuals> campaignVisuals;
  Weak<CampaignChooseDifficultyPopup> chooseDifficultyPopup;
  Weak<SceneObject> infoButton;
  std::vector<Weak<CampaignAreaPanel>> campaignPanels;
  // An empty campaignPanels cannot tell "not built yet" from "built, but there were no areas";
  // this flag can.
  bool didBuildPanels = false;
  bool didPushHealthLabel = false;

  Inject<ICampaignUnlockManager> unlockManager;
  Inject<CampaignPreviewManager> previewManager;
  Inject<CampaignsViewModel> viewModel;
  Inject<CharacterFilteredCounter> characterFilteredCounter;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayModesManager> playModesManager;
};

// Opens the campaigns' scene over the home-type scene, on the list or on one area's map.
class CampaignsUIController : public AbstractUIController<CampaignsManager>, public ICampaignsUIController {
 public:
  static constexpr char SCENE_ID[] = "CampaignsScene";

  // Returns void, so a caller cannot wait for the opening to finish. ShowCampaignTileMap returns a
  // Task and can be awaited.
  void ShowCampaigns(bool shouldHideLoadingProgress) override;
  void ShowAreaCampaigns(int32_t areaId, std::optional<int32_t> campaignId, bool shouldHidePopups) override;
  Task<> ShowCampaignTileMap(Ref<RandomArea> areaToSet, Ref<Campaign> campaignToSet) override;
  void Hide() override;
  // Asks the view link itself and keeps no flag, so there is no second state to hold in step with
  // it.
  bool IsLoaded() const { return static_cast<bool>(view); }

 protected:
  std::string SceneName() const override { return SCENE_ID; }
  bool ShouldClearScreenStackOnOpen() const override { return true; }

 private:
  Task<> ShowCampaignsTask(bool shouldHideLoadingProgress);
  Task<> ShowAreaCampaignsTask(int32_t areaId, bool shouldHidePopups);
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
};

// Binds what the campaigns' own scene needs; the home-type scene has a separate function below.
class CampaignsSceneInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// The campaigns' screens of a home-type scene.
void InstallCampaignScreens(Container& container);
void RegisterCampaignViews(engine::ComponentRegistry& views);

}  // namespace velmora
