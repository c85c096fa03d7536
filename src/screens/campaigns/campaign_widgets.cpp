#include "screens/campaigns/campaign_widgets.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "core/time/time_formatter.h"
#include "core/time/timestamps.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/render/material.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/data/campaigns/campaign_map_level.h"
#include "game/maps/campaign/campaign.h"
#include "game/maps/campaign/campaign_unlock_manager.h"
#include "game/maps/campaign/random_area.h"
#include "game/maps/rewards/stage_rewards.h"
#include "game/party/campaigns/campaign_logic_strategy.h"
#include "game/progress/rewards/chance/chance_reward.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "screens/maps_view/episode/stage_info/stage_preview_widgets.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

SpriteRef AreaSprite(const RandomArea& area) { return PrefabeStoreManager::Instance().SpriteForRandomArea(area.Id()); }

}  // namespace

// ---- CampaignStatesView ----

void CampaignStatesView::Bind(Binder& b) {
  b("areaId", areaId);
  b("description", description);
  b("tick", tick);
  b("completedMessage", completedMessage);
}

std::string CampaignStatesView::LevelText(const RandomArea& area) {
  const Ref<Campaign>& campaign = area.GetCampaign();
  const int32_t difficulty = campaign ? campaign->SelectedDifficulty() : 0;
  const std::string difficultyText = area.data->areaType == AreaType::Guild ? "Guild"
                                     : difficulty >= 0 && difficulty < static_cast<int32_t>(std::size(DIFFICULTY_NAMES))
                                         ? DIFFICULTY_NAMES[difficulty]
                                         : "";
  return "Level " + ToGameString(campaign ? campaign->MapLevel() : 0, GameStringShortenFormatCondition::From100K) +
         " - " + difficultyText;
}

void CampaignStatesView::Init(const RandomArea& area) {
  areaId->SetText(LevelText(area));
  const Ref<Campaign>& campaign = area.GetCampaign();
  const bool isDone = area.IsComplete() || area.DidCollectLevelReward();
  description->SetText(isDone || !campaign ? completedMessage : OfflineCampaignLogicStrategy::TargetText(*campaign));
  tick->SetActive(isDone);
}

// ---- CampaignDifficultyButton ----

void CampaignDifficultyButton::Bind(Binder& b) {
  b("toggle", toggle);
  b("diffLabel", diffLabel);
  b("battleRulesDescription", battleRulesDescription);
  b("lockedStatus", lockedStatus);
}

bool CampaignDifficultyButton::IsSelected() const { return toggle->IsOn(); }

void CampaignDifficultyButton::SetDifficultyLabel(const std::string& label) { diffLabel->SetText(label); }

void CampaignDifficultyButton::SetState(bool isSelected, bool isLocked) {
  toggle->SetOnWithoutNotify(isSelected);
  toggle->SetInteractable(!isLocked);
  lockedStatus->SetActive(isLocked);
}

void CampaignDifficultyButton::SetBattleRuleDescription(const std::string& text) {
  battleRulesDescription->SetText(text);
  battleRulesDescription->Object().SetActive(!text.empty());
}

// ---- CampaignAreaPopup ----

void CampaignAreaPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("campaignName", campaignName);
  b("campaignSprite", campaignSprite);
}

void CampaignAreaPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  viewModel->ViewStarted();
  viewModel->OnDataChanged.Remove(this, &CampaignAreaPopup::RefreshUI);
  viewModel->OnDataChanged.Add(this, &CampaignAreaPopup::RefreshUI);
  RefreshUI();
}

void CampaignAreaPopup::OnDisabled() {
  ModalPopup::OnDisabled();
  viewModel->ViewEnded();
  viewModel->OnDataChanged.Remove(this, &CampaignAreaPopup::RefreshUI);
}

void CampaignAreaPopup::RefreshUI() {
  const Ref<RandomArea> area = viewModel->Area();
  if (!area) return;
  campaignName->SetText(area->data->areaName);
  campaignSprite->SetSprite(AreaSprite(*area));
  ShowArea(*area);
}

// ---- CampaignChooseDifficultyPopup ----

void CampaignChooseDifficultyPopup::Bind(Binder& b) {
  CampaignAreaPopup::Bind(b);
  b("campaignDescription", campaignDescription);
  b("difficultyButtons", difficultyButtons);
  b("StartButtonPressed", &CampaignChooseDifficultyPopup::StartButtonPressed);
}

void CampaignChooseDifficultyPopup::OnCreated() {
  ModalPopup::OnCreated();
  const auto& scales = viewModel->DifficultyScales();
  for (size_t index = 0; index < difficultyButtons.size() && index < scales.size(); ++index)
    difficultyButtons[index]->SetDifficultyLabel(scales[index].name);
}

void CampaignChooseDifficultyPopup::ShowArea(const RandomArea& area) {
  campaignDescription->SetText(viewModel->CampaignDescription());
  const int32_t highest = area.progress->maxUnlockedDifficulty;
  const int32_t count = static_cast<int32_t>(difficultyButtons.size());
  for (int32_t index = 0; index < count; ++index) {
    CampaignDifficultyButton& button = *difficultyButtons[static_cast<size_t>(index)];
    button.SetState(index == std::min(highest, count - 1), index > highest);
    button.SetBattleRuleDescription(ToUpper(viewModel->GetBattleRuleDescriptionForDifficulty(index)));
  }
}

void CampaignChooseDifficultyPopup::StartButtonPressed() {
  for (int32_t index = 0; index < static_cast<int32_t>(difficultyButtons.size()); ++index) {
    if (difficultyButtons[static_cast<size_t>(index)]->IsSelected()) {
      OnDifficultySelected(index);
      return;
    }
  }
  OnDifficultySelected(-1);
}

// ---- CampaignInfoPopupView ----

void CampaignInfoPopupView::Bind(Binder& b) {
  CampaignAreaPopup::Bind(b);
  b("campaignDifficulty", campaignDifficulty);
  b("milestoneTitle", milestoneTitle);
  b("rewardPreviewsList", rewardPreviewsList);
}

void CampaignInfoPopupView::ShowArea(const RandomArea&) {
  campaignDifficulty->SetText(viewModel->SelectedDifficultyDisplayName());
  milestoneTitle->SetText(viewModel->SelectedDifficultyMilestoneTitle());
  rewardPreviewsList->SetRewards(
      rewardProvider->GetPossibleRewardsForDifficulty(viewModel->SelectedDifficultySagaDifficulty()),
      StageRewardType::Regular);
}

// ---- CampaignAreaPanel ----

void CampaignAreaPanel::Bind(Binder& b) {
  b("title", title);
  b("titleIcon", titleIcon);
  b("areaNumber", areaNumber);
  b("goButton", goButton);
  b("goButtonText", goButtonText);
  b("rightPanel", rightPanel);
  b("lockImage", lockImage);
  b("campaignDescription", campaignDescription);
  b("lockedDescription", lockedDescription);
  b("background", background);
  b("newBanner", newBanner);
  b("timerBackground", timerBackground);
  b("endsInTimer", endsInTimer);
  b("timerContainer", timerContainer);
  b("GoButtonPressed", &CampaignAreaPanel::GoButtonPressed);
}

void CampaignAreaPanel::Init(CampaignPreviewData preview, std::function<void(Ref<RandomArea>)> onSelected) {
  previewData = std::move(preview);
  onCampaignSelected = std::move(onSelected);
  const RandomArea& area = *previewData.area;
  const Ref<Campaign>& campaign = area.GetCampaign();
  const int32_t mapLevel = campaign ? campaign->MapLevel() : 0;
  Object().SetName("area_" + std::to_string(area.Id()));
  title->SetText(area.data->areaName);
  if (!previewData.titleIcon.empty()) titleIcon->SetSprite(GetAssets().LoadSprite(previewData.titleIcon));
  areaNumber->SetText(ToGameString(mapLevel, GameStringShortenFormatCondition::From100K));
  const bool locked = previewData.isLocked;
  campaignDescription->SetText(previewData.descriptionText);
  campaignDescription->Object().SetActive(!locked);
  lockedDescription->SetText(locked && campaign ? unlockManager->GetUnlockStageString(*campaign) : "");
  lockedDescription->Object().SetActive(locked);
  goButton->SetActive(!locked);
  goButtonText->SetText(previewData.startText);
  lockImage->SetActive(locked);
  background->SetSprite(AreaSprite(area));
  background->Object().SetMaterial(locked ? Material::Greyscale : Material::Default);
  const bool banner = previewData.displayBanner && !locked;
  newBanner->SetActive(banner);
  rightPanel->SetActive(!banner && !locked && mapLevel > 0);
  timerBackground->SetColor(previewData.areaColor);
  timerContainer->SetActive(!locked);
  const int32_t seconds =
      Object().IsActive() && campaign ? LocalSecondsUntilTimestamp(campaign->progress->campaignEndTime) : 0;
  endsInTimer->SetText(TimeFormatter::FormatTimer(seconds, true, 2));
}

void CampaignAreaPanel::GoButtonPressed() {
  if (previewData.isLocked) {
    const Ref<Campaign>& campaign = previewData.area->GetCampaign();
    QuickAlertDialog::LoadQuickAlert(campaign ? unlockManager->GetUnlockStageString(*campaign) : "", LOCKED_ALERT_COLOR,
                                     Weak<SceneObject>(&Object()));
    return;
  }
  newBanner->SetActive(false);
  if (onCampaignSelected) onCampaignSelected(previewData.area);
}

// ---- MilestoneStep ----

void MilestoneStep::Bind(Binder& b) {
  b("label", label);
  b("icon", icon);
  b("completedIcon", completedIcon);
  b("completedImage", completedImage);
  b("currentLevelImage", currentLevelImage);
  b("tintedColor", tintedColor);
  b("untintedColor", untintedColor);
  b("ButtonPressed", &MilestoneStep::ButtonPressed);
}

void MilestoneStep::SetChanceReward(Ref<ChanceReward> reward) {
  chanceReward = std::move(reward);
  if (!chanceReward) return;
  icon->SetSprite(GetAssets().LoadSprite(chanceReward->PreviewSprite().sprite));
  completedIcon->SetSprite(GetAssets().LoadSprite(chanceReward->OpenedSprite().sprite));
}

void MilestoneStep::SetTint(bool shouldTint) {
  icon->SetColor(shouldTint ? tintedColor : untintedColor);
  icon->Object().SetMaterial(shouldTint ? Material::Greyscale : Material::Default);
}

void MilestoneStep::SetCompleted(bool isComplete) {
  icon->Object().SetActive(!isComplete);
  completedImage->SetActive(isComplete);
}

void MilestoneStep::SetCurrent(bool isCurrent) { currentLevelImage->SetActive(isCurrent); }

void MilestoneStep::SetLabel(const std::string& desiredLabel) { label->SetText(desiredLabel); }

void MilestoneStep::SetTextColor(Color color) { label->SetColor(color); }

// ---- MilestonesSliderView ----

void MilestonesSliderView::Bind(Binder& b) {
  b("slider", slider);
  b("milestoneSteps", milestoneSteps);
}

void MilestonesSliderView::Init(const Campaign& campaign) {
  if (campaign.IsGuildCampaign()) {
    Object().SetActive(false);
    return;
  }
  const auto& states = viewModel.GetStatesDto(campaign);
  const int32_t current = viewModel.CurrentIndex();
  // Between the steps, or past the last when every one is done.
  const int32_t completed = static_cast<int32_t>(std::ranges::count_if(
      states, [](const MilestoneStepDto& step) { return step.stepState == MilestoneStepState::Completed; }));
  slider->SetMaxValue(static_cast<float>(MilestonesSliderViewModel::NUMBER_OF_MILESTONES - 1));
  slider->SetValueWithoutNotify(static_cast<float>(current >= 0 ? current : completed - 1));
  SetMilestones(states);
  Object().SetActive(true);
}

void MilestonesSliderView::SetMilestones(const std::vector<MilestoneStepDto>& statesDto) {
  for (int32_t index = 0; index < static_cast<int32_t>(statesDto.size()); ++index) {
    const MilestoneStepDto& step = statesDto[static_cast<size_t>(index)];
    SetState(step.stepState, index, step.label, step.reward);
  }
}

void MilestonesSliderView::SetState(MilestoneStepState stateToSet, int32_t index, const std::string& label,
                                    Ref<ChanceReward> reward) {
  if (index >= static_cast<int32_t>(milestoneSteps.size())) {
    VortisanLogger::LogError(Format("Milestone step {0} is missing, there are {1}", index, milestoneSteps.size()));
    return;
  }
  MilestoneStep& step = *milestoneSteps[static_cast<size_t>(index)];
  step.SetLabel(label);
  step.SetChanceReward(std::move(reward));
  step.OnButtonPressed.Remove(this, &MilestonesSliderView::StepPressed);
  step.OnButtonPressed.Add(this, &MilestonesSliderView::StepPressed);
  switch (stateToSet) {
    case MilestoneStepState::Current:
      step.SetTextColor(DEFAULT_TEXT_COLOR);
      step.SetTint(false);
      step.SetCompleted(false);
      step.SetCurrent(true);
      break;
    case MilestoneStepState::Completed:
      step.SetTextColor(DEFAULT_TEXT_COLOR);
      step.SetTint(true);
      step.SetCompleted(true);
      step.SetCurrent(false);
      break;
    case MilestoneStepState::Default:
      step.SetTextColor(Color::WHITE);
      step.SetTint(false);
      step.SetCompleted(false);
      step.SetCurrent(false);
      break;
  }
}

void MilestonesSliderView::OnDisabled() {
  for (const auto& step : milestoneSteps)
    if (step) step->OnButtonPressed.Remove(this, &MilestonesSliderView::StepPressed);
}

}  // namespace velmora
