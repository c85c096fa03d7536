/*
 * Connects the explore HUD's two switches to the auto-explore manager through a small model that
 * holds on/off and may-be-used. A tap flips the model, which first redraws its view and then tells
 * the switch, and the switch passes the new state to the manager. News from the manager takes the
 * opposite way into the model, with a flag raised so that it does not come back as a tap. The
 * model is made in OnCreated, and enabling a switch without one does nothing.
 */
#include "screens/maps_view/explore/auto/auto_explore_buttons.h"

#include "core/signals/signal_bus.h"
#include "engine/controls/button.h"
#include "engine/render/material.h"
#include "game/data/game_colors.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

// Does not look at IsEnabled; the view checks that before it calls. Like the two setters below, it
// raises both events even if a listener sees no change.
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
  // Drops the previous model's subscription, or a replaced model would go on redrawing this view.
  // The new one lasts until the view is destroyed, so a model that changes while the view is
  // disabled still redraws it.
  heardOfModel.End();
  viewModel = std::move(model);
  heardOfModel.Add(viewModel->OnRefreshRequired, [this] { Refresh(); });
  Refresh();
}

void SingleToggleView::OnEnabled() {
  UntilDisabled().Add(toggledButton->onClick, [this] { OnButtonClicked(); });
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
  // Refresh calls this on each redraw while the switch is on, and the start trigger should be
  // raised once.
  if (isAnimating) return;
  // Clears a stop that the animator may not have used yet, so that both triggers are not pending
  // together.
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
  // A view may be refreshed before Init has given it a model.
  if (!viewModel) return;
  // Locked outranks on: with IsOn true and IsEnabled false the disabled face is drawn and the
  // swords stop, while the model keeps IsOn.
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
  b("iconEnabledMaterial", iconEnabledMaterial);
  b("iconDisabledMaterial", iconDisabledMaterial);
}

void SpeedToggleButtonView::Refresh() {
  if (!viewModel) return;
  if (viewModel->IsEnabled) {
    iconImage->SetMaterial(iconEnabledMaterial);
    mainGraphics->SetSprite(viewModel->IsOn ? mainGraphicsSelectedSprite : mainGraphicsNormalSprite);
    // The caption is optional here, unlike the one on the auto button.
    if (label) label->SetColor(Color::WHITE);
  } else {
    mainGraphics->SetSprite(mainGraphicsDisabledSprite);
    iconImage->SetMaterial(iconDisabledMaterial);
    if (label) label->SetColor(GameColors::AUTO_BUTTON_DISABLED_TEXT_COLOR);
  }
}

void AutoExploreSwitch::Bind(Binder& b) {
  Component::Bind(b);
  b("toolTipHandler", toolTipHandler);
}

void AutoExploreSwitch::OnCreated() {
  // Without a manager no model is made, and OnEnabled relies on that to leave the switch idle.
  if (!autoExploreManager) return;
  View().Init(std::make_shared<SingleToggleViewModel>(IsManagerOn(), IsManagerEnabled()));
  SetupTooltip();
}

void AutoExploreSwitch::SetupTooltip() {
  // The tooltip answers only while the switch may not be used. The reason is read again on each
  // change, since it can be set after the switch was created.
  toolTipHandler->SetEnabled(!IsManagerEnabled());
  toolTipHandler->toolTipText = autoExploreManager->StageAutoExploreDisabledReason();
}

void AutoExploreSwitch::OnEnabled() {
  if (!signalBus || !View().ViewModel()) return;
  SingleToggleViewModel& model = *View().ViewModel();
  // Only the player's taps reach the manager: the manager's state, shown again, is not handed back, for a switch that
  // is locked shows off and would save that over the player's choice.
  UntilDisabled().Add(model.OnStateChanged, [this](bool isOn, bool) {
    if (!isShowingManagerState) SetManagerState(isOn);
  });
  Subscribe();
  if (!RefreshesWhenEnabled()) return;
  // The handler added above is already listening, and SetToggleState raises OnStateChanged even
  // for an unchanged value, so the flag must be up around the call.
  isShowingManagerState = true;
  model.SetToggleState(IsManagerOn());
  isShowingManagerState = false;
}

void AutoExploreSwitch::OnManagerChanged(bool isOn, bool isEnabled) {
  SingleToggleViewModel& model = *View().ViewModel();
  // Covers both setters, because SetEnabled raises OnStateChanged as well. If the manager reports
  // off and locked, an unguarded call would send that off back through SetManagerState as a
  // choice. The first setter redraws with the old IsEnabled, and the second redraw shows the final
  // pair.
  isShowingManagerState = true;
  model.SetToggleState(isOn);
  model.SetEnabled(isEnabled);
  isShowingManagerState = false;
  SetupTooltip();
}

void AutoExploreButton::Bind(Binder& b) {
  AutoExploreSwitch::Bind(b);
  b("autoToggleButtonView", autoToggleButtonView);
}

bool AutoExploreButton::IsManagerOn() const { return autoExploreManager->IsAutoExploreOn(); }
bool AutoExploreButton::IsManagerEnabled() const { return autoExploreManager->IsAutoExploreEnabled(); }
// Without force, the manager ignores a state it already has.
void AutoExploreButton::SetManagerState(bool isOn) { autoExploreManager->SetAutoExploreToggleState(isOn, false); }

void AutoExploreButton::Subscribe() {
  // Changes fired while the button is disabled are not heard, which is why this switch reads the
  // manager's state again when enabled.
  UntilDisabled().Subscribe<AutoExploreStateChangedSignal>(*signalBus, &AutoExploreButton::OnAutoExploreChanged);
}

void SpeedBoostButton::Bind(Binder& b) {
  AutoExploreSwitch::Bind(b);
  b("speedToggleButtonView", speedToggleButtonView);
}

bool SpeedBoostButton::IsManagerOn() const { return autoExploreManager->IsSpeedBoostOn(); }
bool SpeedBoostButton::IsManagerEnabled() const { return autoExploreManager->IsSpeedBoostEnabled(); }
void SpeedBoostButton::SetManagerState(bool isOn) { autoExploreManager->SetSpeedBoostToggleState(isOn); }

void SpeedBoostButton::Subscribe() {
  UntilDisabled().Subscribe<ExploreSpeedBoostStateChangedSignal>(*signalBus, &SpeedBoostButton::OnSpeedBoostChanged);
}

}  // namespace velmora
