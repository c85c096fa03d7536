/*
 * Small parts of the interface that share no state: a button's marker, a canvas sorter, a text
 * entry box and an animated reward picture. The box and the picture depend on call order. The box
 * takes its texts and callbacks in Init and reports back on confirming and on being disabled. The
 * picture changes in two steps, the second of them called under the name bound in Bind.
 */
#include "screens/ui/notifications/small_notice_widgets.h"

#include "engine/controls/text_input.h"
#include "engine/render/sorting.h"

namespace velmora {

void StandardNotificationVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("notificationText", notificationText);
  b("notificationBG", notificationBG);
  b("standard", standard);
  b("highPriority", highPriority);
}

void StandardNotificationVisuals::SetHighPriorityNotification(bool shouldShow) {
  if (!shouldShow) {
    Hide();
    return;
  }
  notificationBG->SetSprite(highPriority);
  // An earlier SetNotificationText leaves the text on, so a bare mark has to switch it off.
  notificationText->SetActive(false);
  notificationBG->SetActive(true);
}

void StandardNotificationVisuals::SetLowPriorityNotification(const std::string& text, bool shouldShow) {
  if (shouldShow) {
    SetNotificationText(text, false);
  } else {
    Hide();
  }
}

void StandardNotificationVisuals::SetNotificationText(const std::string& text, bool isHighPriority) {
  notificationBG->SetSprite(isHighPriority ? highPriority : standard);
  notificationText->SetText(text);
  notificationText->SetActive(true);
  notificationBG->SetActive(true);
}

// Only the background is switched off here; the text keeps its own active flag, which the next
// setter that shows the marker sets again.
void StandardNotificationVisuals::Hide() { notificationBG->SetActive(false); }

void ScreenContainerBehaviour::Bind(Binder& b) {
  Component::Bind(b);
  b("canvas", canvas);
}

void ScreenContainerBehaviour::OnInjected() {
  Component::OnInjected();
  canvas->SetSortingLayer(engine::SortingLayer::UI);
}

void CharacterInputBox::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("confirmButton", confirmButton);
  b("cancelButton", cancelButton);
  b("prompt", prompt);
  b("placeholderText", placeholderText);
  b("textField", textField);
  b("ConfirmPressed", &CharacterInputBox::ConfirmPressed);
  b("BackgroundTapped", &CharacterInputBox::BackgroundTapped);
}

void CharacterInputBox::Init(const std::string& promptText, const std::string& placeholder,
                             std::function<void(std::string)> confirmAction, std::function<void()> closeAction) {
  prompt->SetText(promptText);
  placeholderText->SetText(placeholder);
  // Either callback may be empty: both are tested before they are called. A later Init replaces
  // them.
  onConfirmPressed = std::move(confirmAction);
  onDialogClosed = std::move(closeAction);
}

void CharacterInputBox::OnEnabled() {
  PresentableScreen::OnEnabled();
  confirmButton->SetInteractable(true);
  cancelButton->SetInteractable(true);
}

void CharacterInputBox::OnGainedFocus() {
  PresentableScreen::OnGainedFocus();
  textField->Focus();
}

void CharacterInputBox::ConfirmPressed() {
  // The text is copied before the action runs and the field is emptied, so the action gets what
  // was entered, even if that is an empty string. The action runs before the box is told to close.
  const std::string entered = textField->GetText();
  if (onConfirmPressed) onConfirmPressed(entered);
  textField->SetText("");
  Close();
}

void CharacterInputBox::OnDisabled() {
  PresentableScreen::OnDisabled();
  // Tied to disabling and not to one button, so it runs after a confirm as well as a cancel. The
  // callback is kept and runs again if the box is enabled and disabled once more.
  if (onDialogClosed) onDialogClosed();
}

void FloatingReward::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardImage", rewardImage);
  b("rewardImage2", rewardImage2);
  b("animator", animator);
  b("ChangeMainSprite", &FloatingReward::ChangeMainSprite);
}

void FloatingReward::OnCreated() {
  Component::OnCreated();
  // Taken at creation, before an animation can move the image, so that OnDisabled can put it back.
  startPos = rewardImage->Object().LocalPosition();
}

void FloatingReward::Initialize(SpriteRef sprite) {
  rewardImage->SetSprite(std::move(sprite));
  animator->SetTrigger(Enter);
}

void FloatingReward::ChangeSprite(SpriteRef sprite) {
  // The old picture moves to the second image so that both can be seen during the switch. The new
  // one waits in `nextSprite` until ChangeMainSprite; a further call before then replaces it.
  rewardImage2->SetSprite(rewardImage->GetSprite());
  nextSprite = std::move(sprite);
  animator->SetTrigger(Switch);
}

void FloatingReward::ChangeMainSprite() { rewardImage->SetSprite(nextSprite); }

void FloatingReward::OnDisabled() {
  // An animation cut short can leave the image moved, faded or scaled, so all three are reset for
  // the next use. The images are tested because they may already be gone when the object is being
  // torn down.
  if (rewardImage) {
    rewardImage->Object().SetLocalPosition(startPos);
    Color color = rewardImage->GetColor();
    color.a = 1;
    rewardImage->SetColor(color);
    rewardImage->Object().SetScale(1.0f);
  }
  if (rewardImage2) rewardImage2->SetActive(false);
  Component::OnDisabled();
}

}  // namespace velmora
