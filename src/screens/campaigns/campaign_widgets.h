#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/campaigns/milestones_slider_view_model.h"
#include "game/campaigns/records/campaign_preview_data.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AddressableHeroLoader;
class BackgroundsManager;
class Character;
class Campaign;
class CampaignsViewModel;
struct QuestData;
class ChanceReward;
class ICampaignRewardProvider;
class ICampaignUnlockManager;
class LoadCharacterAvatar;
class RandomArea;
struct StageData;
class PanelBackgroundsLoader;
class RewardPreviewsList;
class TextTimerVisuals;

// The party that would go into a stage, each hero at its own place, on the field that the stage is fought on; a place
// that the stage opens and nobody holds invites a hero, and a tap on it calls back. A hero's card opens read-only: the
// heroes are copies placed for the stage.
class StagePartyContainerView : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadPreviews(const std::vector<Ref<Character>>& party, const StageData& stageData,
                    std::function<void()> onEmptyClickedCallback);
  const std::vector<Weak<LoadCharacterAvatar>>& Previews() const { return partyPreviews; }

 private:
  std::vector<Weak<LoadCharacterAvatar>> partyPreviews;
  // The stage's battlefield behind the heroes.
  Weak<BackgroundsManager> backgroundsManager;
  std::function<void()> onEmptyClicked;
};

// The level of a campaign, its difficulty and what is left to do.
class CampaignStatesView : public Component {
 public:
  static constexpr char LEVEL_CLEAR[] = "Level Clear!";

  void Bind(Binder& b) override;
  void Init(const RandomArea& area);
  static std::string LevelText(const RandomArea& area);

 private:
  Weak<Text> areaId;
  Weak<Text> description;
  Weak<SceneObject> tick;
  std::string completedMessage = LEVEL_CLEAR;
};

class CampaignDifficultyButton : public Component {
 public:
  void Bind(Binder& b) override;
  bool IsSelected() const;
  void SetDifficultyLabel(const std::string& label);
  void SetState(bool isSelected, bool isLocked);
  void SetBattleRuleDescription(const std::string& text);

 private:
  Weak<Toggle> toggle;
  Weak<Text> diffLabel;
  Weak<Text> battleRulesDescription;
  Weak<SceneObject> lockedStatus;
};

// A popup over the list of campaigns about the area chosen there, under its name and picture. While it shows it
// follows the list's view model.
class CampaignAreaPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "CampaignAreaPopup"; }
  void Bind(Binder& b) override;
  void RefreshUI();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  // What it shows of the area besides its name and picture.
  virtual void ShowArea(const RandomArea& area) = 0;

  Inject<CampaignsViewModel> viewModel;

 private:
  Weak<Text> campaignName;
  Weak<Image> campaignSprite;
};

// Asked before the first map level of a campaign: the difficulties that the area has opened, each with its rule.
class CampaignChooseDifficultyPopup : public CampaignAreaPopup {
 public:
  std::string AnalyticsName() const override { return "CampaignChooseDifficultyPopup"; }
  void Bind(Binder& b) override;
  void StartButtonPressed();

  // The index of the chosen difficulty, -1 without one.
  Event<int32_t> OnDifficultySelected;

 protected:
  void OnCreated() override;
  void ShowArea(const RandomArea& area) override;

 private:
  Weak<Text> campaignDescription;
  std::vector<Weak<CampaignDifficultyButton>> difficultyButtons;
  // The painting of the area's battlefield.
  Weak<PanelBackgroundsLoader> backgroundsLoader;
};

// What the barrels of the campaign's difficulty may hold.
class CampaignInfoPopupView : public CampaignAreaPopup {
 public:
  std::string AnalyticsName() const override { return "CampaignInfoPopupView"; }
  void Bind(Binder& b) override;

 protected:
  void ShowArea(const RandomArea& area) override;

 private:
  Weak<Text> campaignDifficulty;
  Weak<Text> milestoneTitle;
  Weak<RewardPreviewsList> rewardPreviewsList;
  Inject<ICampaignRewardProvider> rewardProvider;
};

// Points at a campaign that the active quest sends the player to, unless that campaign is the one shown.
class CampaignActiveQuestArrow : public Component {
 public:
  // Campaign ids count from 0 here and from 1 in the quests.
  void Init(const QuestData* activeQuest, int32_t areaId, int32_t campaignId, bool isSelectedCampaign);
  static bool Points(const QuestData* activeQuest, int32_t areaId, int32_t campaignId, bool isSelectedCampaign);
};

// What a campaign's target looks like: the hero, structure, artifact or reward that its victory asks for.
struct CampaignTargetPicture {
  // The button's icon.
  static std::string IconFor(const Campaign& campaign);
  // The cell's picture; empty for a target that shows a hero's figure instead.
  static std::string PictureFor(const Campaign& campaign);
  // The hero whose figure the cell shows, or 0.
  static int32_t HeroFor(const Campaign& campaign);
};

// A campaign to choose, by its target's icon, with its lock, a mark for rewards left on its map and the quest's arrow.
class CampaignButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Load(Ref<RandomArea> area, Ref<velmora::Campaign> campaign);
  // The selected campaign by its map level.
  void Refresh(int32_t selectedCampaignId);
  const Ref<velmora::Campaign>& Campaign() const { return campaign; }

  std::function<void(Ref<RandomArea>, Ref<velmora::Campaign>)> onButtonSelected;

 protected:
  void OnCreated() override;

 private:
  void Toggled(bool isOn);

  Weak<Toggle> toggle;
  Weak<Image> icon;
  Weak<SceneObject> locked;
  Weak<SceneObject> notification;
  Weak<CampaignActiveQuestArrow> questArrow;
  Ref<RandomArea> area;
  Ref<velmora::Campaign> campaign;
};

// A campaign's picture: the hero to find or to rescue, or the picture of what it asks for, and its name.
class CampaignCell : public Component {
 public:
  static constexpr float FIND_HERO_SIZE = 100;
  static constexpr float RESCUE_HERO_SIZE = 70;

  void Bind(Binder& b) override;
  void Load(Ref<velmora::Campaign> campaign, bool shouldShowName);
  void Refresh(bool force, bool shouldShowName);
  // A name of two words stands on two lines.
  static std::string NameText(const std::string& name);

  Event<> OnButtonTapped;

 private:
  void ButtonTapped() { OnButtonTapped(); }

  Weak<AddressableHeroLoader> findHeroLoader;
  Weak<SceneObject> rescueContainer;
  Weak<Image> image;
  Weak<Text> campaignName;
  Weak<CampaignActiveQuestArrow> questArrow;
  Weak<SceneObject> button;
  bool canShowQuestArrow = true;
  TemplateRef heroTemplate;
  Ref<velmora::Campaign> campaign;
  std::optional<bool> wasLocked;
};

// An area's card on the list of campaigns.
class CampaignAreaPanel : public Component {
 public:
  static constexpr Color LOCKED_ALERT_COLOR{1, 0, 0, 1};

  void Bind(Binder& b) override;
  void Init(CampaignPreviewData preview, std::function<void(Ref<RandomArea>)> onCampaignSelected);
  const Ref<RandomArea>& Area() const { return previewData.area; }
  void GoButtonPressed();

 protected:
  void OnCreated() override;

 private:
  Weak<Text> title;
  Weak<Image> titleIcon;
  Weak<Text> areaNumber;
  Weak<SceneObject> goButton;
  Weak<Text> goButtonText;
  Weak<SceneObject> rightPanel;
  Weak<SceneObject> lockImage;
  Weak<Text> campaignDescription;
  Weak<Text> lockedDescription;
  Weak<Image> background;
  // The painting of the area's battlefield, greyed while the area is locked.
  Weak<PanelBackgroundsLoader> backgroundManager;
  bool isSceneryGrey = false;
  Weak<SceneObject> newBanner;
  Weak<Image> timerBackground;
  Weak<TextTimerVisuals> endsInTimer;
  Weak<SceneObject> timerContainer;
  Weak<CampaignCell> campaignCell;
  CampaignPreviewData previewData;
  std::function<void(Ref<RandomArea>)> onCampaignSelected;
  Inject<ICampaignUnlockManager> unlockManager;
};

class MilestoneStep : public Component {
 public:
  void Bind(Binder& b) override;
  void SetChanceReward(Ref<ChanceReward> reward);
  void SetTint(bool shouldTint);
  void SetCompleted(bool isComplete);
  void SetCurrent(bool isCurrent);
  void SetLabel(const std::string& desiredLabel);
  void SetTextColor(Color color);
  void ButtonPressed() { OnButtonPressed(*this); }
  const Ref<ChanceReward>& Reward() const { return chanceReward; }

  Event<MilestoneStep&> OnButtonPressed;

 private:
  Weak<Text> label;
  Weak<Image> icon;
  Weak<Image> completedIcon;
  Weak<SceneObject> completedImage;
  Weak<SceneObject> currentLevelImage;
  Color tintedColor{0.5f, 0.5f, 0.5f, 1};
  Color untintedColor{1, 1, 1, 1};
  Ref<ChanceReward> chanceReward;
};

// Five map levels of the campaign with their barrels; a tap on a barrel shows what it may hold.
class MilestonesSliderView : public Component {
 public:
  static constexpr Color DEFAULT_TEXT_COLOR{161 / 255.0f, 161 / 255.0f, 161 / 255.0f, 1};

  void Bind(Binder& b) override;
  void Init(const Campaign& campaign);
  void SetMilestones(const std::vector<MilestoneStepDto>& statesDto);
  void SetSliderProgress(float value);
  float SliderProgress() const { return slider->Value(); }
  void SetState(MilestoneStepState stateToSet, int32_t index, const std::string& label, Ref<ChanceReward> reward);

  // The barrel that was tapped.
  Event<Ref<ChanceReward>> onStepPressed;

 private:
  void StepPressed(MilestoneStep& step) { onStepPressed(step.Reward()); }

  Weak<Slider> slider;
  std::vector<Weak<MilestoneStep>> milestoneSteps;
  MilestonesSliderViewModel viewModel;
};

}  // namespace velmora
