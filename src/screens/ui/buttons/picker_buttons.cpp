/*
 * Fills a picker's button and its menu items with what the caller passes. The chosen value isn't
 * stored here and clicks aren't handled here; callers reach the click through GetButton.
 */
#include "screens/ui/buttons/picker_buttons.h"

namespace velmora {

void PickerButton::Bind(Binder& b) {
  b("colorImage", colorImage);
  b("labelText", labelText);
  b("Button", button);
}

void PickerButton::Init(Color color, const std::string& label) {
  colorImage->SetColor(color);
  labelText->SetText(label);
}

void PickerMenuItem::Bind(Binder& b) {
  b("colorImage", colorImage);
  b("leftLabelText", leftLabelText);
  b("rightLabelText", rightLabelText);
  b("rightLabelImage", rightLabelImage);
  b("unlockedContainer", unlockedContainer);
  b("lockedContainer", lockedContainer);
  b("Button", button);
}

// Sets both containers, as InitLocked does, so that one item can be switched between the two
// states in either order.
void PickerMenuItem::InitUnlocked(Color color, const std::string& leftLabel, const std::string& rightLabel,
                                  SpriteRef rightLabelSprite) {
  colorImage->SetColor(color);
  leftLabelText->SetText(leftLabel);
  rightLabelText->SetText(rightLabel);
  rightLabelImage->SetSprite(std::move(rightLabelSprite));
  unlockedContainer->SetActive(true);
  lockedContainer->SetActive(false);
}

// The right label and its picture aren't touched: they keep what an earlier InitUnlocked gave them
// until the next one overwrites both.
void PickerMenuItem::InitLocked(Color color, const std::string& leftLabel) {
  colorImage->SetColor(color);
  leftLabelText->SetText(leftLabel);
  unlockedContainer->SetActive(false);
  lockedContainer->SetActive(true);
}

}  // namespace velmora
