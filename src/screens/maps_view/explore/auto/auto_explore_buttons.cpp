#include "screens/maps_view/explore/auto/auto_explore_buttons.h"

#include "core/signals/signal_bus.h"
#include "engine/controls/button.h"
#include "engine/render/material.h"
#include "game/data/game_colors.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

void SingleToggleViewModel::Toggle() {
  IsOn = !IsOn;
  TriggerUpdateEvents();
}

void SingleToggleViewModel::SetToggleState(bool isOn) {
  IsOn = isOn;
  TriggerUpdateEvents();
}

void SingleToggleViewModel::SetEnabled(bool isEnabled) {
  IsEnabled = isEnabled;
  TriggerUpdateEvents();
}

void SingleToggleViewModel::TriggerUpdateEvents() {
  OnRefreshRequired();
  OnStateChanged(IsOn, IsEnabled);
}

void SingleToggleView::Bind(Binder& b) {
  Component::Bind(b);
  b("toggledButton", toggledButton);
}

void SingleToggleView::Init(std::shared_ptr<SingleToggleViewModel> model) {
  if (viewModel) viewModel->OnRefreshRequired.RemoveAll(this);
  viewModel = std::move(model);
  viewModel->OnRefreshRequired.Add(this, [this] { Refresh(); });
  Refresh();
}

void SingleToggleView::OnEnabled() {
  toggledButton->onClick.Add(this, [this] { OnButtonClicked(); });
}

void SingleToggleView::OnDisabled() {
  if (toggledButton) toggledButton->onClick.RemoveAll(this);
}

// A switch that may not be used keeps its state.
void SingleToggleView::OnButtonClicked() {
  if (!viewModel || !viewModel->IsEnabled) return;
  viewModel->Toggle();
}

void AnimatedSwordsView::Bind(Binder& b) {
  Component::Bind(b);
  b("animator", animator);
}

void AnimatedSwordsView::StartAnimating() {
  if (isAnimating) return;
  animator->ResetTrigger(STOP_ANIMATING_KEY);
  animator->SetTrigger(START_ANIMATING_KEY);
  isAnimating = true;
}

void AnimatedSwordsView::StopAnimating() {
  animator->ResetTrigger(START_ANIMATING_KEY);
  animator->SetTrigger(STOP_ANIMATING_KEY);
  isAnimating = false;
}

void AutoToggleButtonView::Bind(Binder& b) {
  SingleToggleView::Bind(b);
  b("mainGraphics", mainGraphics);
  b.Optional("animatedSwords", animatedSwords);
  b("label", label);
  b("mainGraphicsNormalSprite", mainGraphicsNormalSprite);
  b("mainGraphicsSelectedSprite", mainGraphicsSelectedSprite);
  b("mainGraphicsDisabledSprite", mainGraphicsDisabledSprite);
}

void AutoToggleButtonView::SetAnimatedSwordsAnimation(bool shouldStart) {
  if (!animatedSwords) return;
  if (shouldStart) {
    animatedSwords->StartAnimating();
  } else {
    animatedSwords->StopAnimating();
  }
}

void AutoToggleButtonView::Refresh() {
  if (!viewModel) return;
  if (viewModel->IsEnabled) {
    mainGraphics->SetSprite(viewModel->IsOn ? mainGraphicsSelectedSprite : mainGraphicsNormalSprite);
    SetAnimatedSwordsAnimation(viewModel->IsOn);
    label->SetColor(Color::WHITE);
  } else {
    mainGraphics->SetSprite(mainGraphicsDisabledSprite);
    SetAnimatedSwordsAnimation(false);
    label->SetColor(GameColors::AUTO_BUTTON_DISABLED_TEXT_COLOR);
  }
}

void SpeedToggleButtonView::Bind(Binder& b) {
  SingleToggleView::Bind(b);
  b("mainGraphics", mainGraphics);
  b("iconImage", iconImage);
  b.Optional("label", label);
  b("mainGraphicsNormalSprite", mainGraphicsNormalSprite);
  b("mainGraphicsSelectedSprite", mainGraphicsSelectedSprite);
  b("mainGraphicsDisabledSprite", mainGraphicsDisabledSprite);
}

void SpeedToggleButtonView::Refresh() {
  if (!viewModel) return;
  if (viewModel->IsEnabled) {
    iconImage->SetMaterial(Material::Default);
    mainGraphics->SetSprite(viewModel->IsOn ? mainGraphicsSelectedSprite : mainGraphicsNormalSprite);
    if (label) label->SetColor(Color::WHITE);
  } else {
    mainGraphics->SetSprite(mainGraphicsDisabledSprite);
    iconImage->SetMaterial(Material::Greyscale);
    if (label) label->SetColor(GameColors::AUTO_BUTTON_DISABLED_TEXT_COLOR);
  }
}

void AutoExploreButton::Bind(Binder& b) {
  Component::Bind(b);
  b("autoToggleButtonView", autoToggleButtonView);
  b("toolTipHandler", toolTipHandler);
}

void AutoExploreButton::OnCreated() {
  if (!autoExploreManager) return;
  autoToggleButtonView->Init(std::make_shared<SingleToggleViewModel>(autoExploreManager->IsAutoExploreOn(),
                                                                     autoExploreManager->IsAutoExploreEnabled()));
  SetupTooltip();
}

void AutoExploreButton::SetupTooltip() {
  toolTipHandler->SetEnabled(!autoExploreManager->IsAutoExploreEnabled());
  toolTipHandler->toolTipText = autoExploreManager->StageAutoExploreDisabledReason();
}

void AutoExploreButton::OnEnabled() {
  if (!signalBus || !autoToggleButtonView->ViewModel()) return;
  SingleToggleViewModel& model = *autoToggleButtonView->ViewModel();
  model.OnStateChanged.Add(this, [this](bool isOn, bool isEnabled) { OnStateChanged(isOn, isEnabled); });
  signalBus->Subscribe<AutoExploreStateChangedSignal>(this, &AutoExploreButton::OnAutoExploreChanged);
  model.IsOn = autoExploreManager->IsAutoExploreOn();
  model.TriggerUpdateEvents();
}

void AutoExploreButton::OnDisabled() {
  if (autoToggleButtonView && autoToggleButtonView->ViewModel())
    autoToggleButtonView->ViewModel()->OnStateChanged.RemoveAll(this);
  if (signalBus)
    signalBus->TryUnsubscribe<AutoExploreStateChangedSignal>(this, &AutoExploreButton::OnAutoExploreChanged);
}

// The manager hears of its own state again when it redraws the button, and takes that as no change.
void AutoExploreButton::OnStateChanged(bool isOn, bool) { autoExploreManager->SetAutoExploreToggleState(isOn, false); }

void AutoExploreButton::OnAutoExploreChanged(const AutoExploreStateChangedSignal& signal) {
  SingleToggleViewModel& model = *autoToggleButtonView->ViewModel();
  model.IsOn = signal.isOn;
  model.TriggerUpdateEvents();
  model.IsEnabled = signal.isEnabled;
  model.TriggerUpdateEvents();
  SetupTooltip();
}

void SpeedBoostButton::Bind(Binder& b) {
  Component::Bind(b);
  b("speedToggleButtonView", speedToggleButtonView);
  b("toolTipHandler", toolTipHandler);
}

void SpeedBoostButton::OnCreated() {
  if (!autoExploreManager) return;
  speedToggleButtonView->Init(std::make_shared<SingleToggleViewModel>(autoExploreManager->IsSpeedBoostOn(),
                                                                      autoExploreManager->IsSpeedBoostEnabled()));
  SetupTooltip();
}

void SpeedBoostButton::SetupTooltip() {
  toolTipHandler->SetEnabled(!autoExploreManager->IsSpeedBoostEnabled());
  toolTipHandler->toolTipText = autoExploreManager->StageAutoExploreDisabledReason();
}

void SpeedBoostButton::OnEnabled() {
  if (!signalBus || !speedToggleButtonView->ViewModel()) return;
  speedToggleButtonView->ViewModel()->OnStateChanged.Add(
      this, [this](bool isOn, bool isEnabled) { OnStateChanged(isOn, isEnabled); });
  signalBus->Subscribe<ExploreSpeedBoostStateChangedSignal>(this, &SpeedBoostButton::OnSpeedBoostChanged);
}

void SpeedBoostButton::OnDisabled() {
  if (speedToggleButtonView && speedToggleButtonView->ViewModel())
    speedToggleButtonView->ViewModel()->OnStateChanged.RemoveAll(this);
  if (signalBus)
    signalBus->TryUnsubscribe<ExploreSpeedBoostStateChangedSignal>(this, &SpeedBoostButton::OnSpeedBoostChanged);
}

void SpeedBoostButton::OnStateChanged(bool isOn, bool) { autoExploreManager->SetSpeedBoostToggleState(isOn); }

void SpeedBoostButton::OnSpeedBoostChanged(const ExploreSpeedBoostStateChangedSignal& signal) {
  SingleToggleViewModel& model = *speedToggleButtonView->ViewModel();
  model.IsOn = signal.isOn;
  model.TriggerUpdateEvents();
  model.IsEnabled = signal.isEnabled;
  model.TriggerUpdateEvents();
  SetupTooltip();
}

}  // namespace velmora
