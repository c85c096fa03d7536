/*
 * Drives three small widgets: a health slider refreshed every frame, a panel badge that shows one
 * state at a time, and a popup whose scale bounces on opening.
 */
#include "screens/ui/effects/widget_effects.h"

#include "engine/controls/slider.h"
#include "game/heroes/character.h"

namespace velmora {

void HPSlider::OnStarted() {
  Component::OnStarted();
  mySlider = Get<Slider>();
}

void HPSlider::Update() {
  if (!charToTrack || !mySlider) return;
  mySlider->SetMaxValue(static_cast<float>(charToTrack->MaxHealth()));
  mySlider->SetValueWithoutNotify(static_cast<float>(charToTrack->CurrHealth()));
}

void PanelNotificationController::Bind(Binder& b) {
  b("exclamationNotification", exclamationNotification);
  b("newIndication", newIndication);
  b("numberedNotification", numberedNotification);
  b("numberedText", numberedText);
}

// The setters call this first, so no two badges stay on together.
void PanelNotificationController::DisableAll() {
  exclamationNotification->SetActive(false);
  newIndication->SetActive(false);
  numberedNotification->SetActive(false);
}

void PanelNotificationController::SetNewNotification() {
  DisableAll();
  newIndication->SetActive(true);
}

void PanelNotificationController::SetExclamationNotification() {
  DisableAll();
  exclamationNotification->SetActive(true);
}

void PanelNotificationController::ShowGreenNotification() {
  DisableAll();
  // The plain dot is the numbered badge without text; an earlier number would otherwise still
  // show.
  numberedText->SetText("");
  numberedNotification->SetActive(true);
}

void PanelNotificationController::SetNumberedNotification(int32_t number) {
  DisableAll();
  // Zero is shown as "0" and does not hide the badge.
  numberedText->SetText(std::to_string(number));
  numberedNotification->SetActive(true);
}

void PopupAnimation::OnEnabled() {
  Component::OnEnabled();
  defaultLocalScale = Object().Scale();
  StartRoutine(Pop());
}

void PopupAnimation::OnDisabled() {
  // Puts back the scale of a pop cut short, which the next OnEnabled would otherwise take as the
  // default.
  Object().SetScale(defaultLocalScale);
  Component::OnDisabled();
}

Task<> PopupAnimation::Pop() {
  Vector2 working = defaultLocalScale * 0.97f;
  // The first step is taken at once, so the popup never shows at 97 %.
  while (Object().Scale().x < defaultLocalScale.x * 1.01f) {
    // The factors cancel out, leaving one unit of scale a second: from a default of 1, the climb
    // from 0.97 to 1.01 takes about 0.04 s. Both axes gain the same amount, but only x is tested.
    working += Vector2{1, 1} * (DeltaTime() * 0.1f * 10);
    Object().SetScale(working);
    co_await WaitForFixedUpdate();
  }
  while (Object().Scale().x > defaultLocalScale.x * 0.98f) {
    working -= Vector2{1, 1} * (DeltaTime() * 0.1f * 10);
    Object().SetScale(working);
    co_await WaitForFixedUpdate();
  }
  // The loop above stops at or under 98 %, so the exact size is set here.
  Object().SetScale(defaultLocalScale);
}

}  // namespace velmora
