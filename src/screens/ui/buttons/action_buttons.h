#pragma once

#include "engine/view.h"

namespace velmora {

class LoadingSpinner;

VELMORA_ENUM(ActionButtonColors, Custom = 0, Green = 1, Blue = 2, DarkBlue = 3, Red = 4, Purple = 5);

// A button on a face of one of the game's button colours, or a colour of its own, that goes grey while it cannot be
// pressed and shows a spinner in place of its icon while it waits.
class SmallActionButton : public Component {
 public:
  static constexpr Vector2 START_BUTTON_SIZE{70, 67};

  void Bind(Binder& b) override;

  bool IsInteractable() const;
  virtual void SetIsInteractable(bool value);
  virtual void SetIsLoading(bool value);
  Color ButtonColor() const;
  // Also picks the preset of that very colour, or none.
  void SetButtonColor(Color color);
  ActionButtonColors ButtonColorPreset() const { return buttonColorPreset; }
  void SetButtonColorPreset(ActionButtonColors preset);
  // Hidden without a sprite.
  void SetIcon(SpriteRef sprite);
  void ClearIcon() { SetIcon(nullptr); }
  Color DefaultBackgroundColor() const { return defaultBackgroundColor; }
  void SetDefaultBackgroundColor(Color color) { defaultBackgroundColor = color; }
  Weak<Image> BackgroundImage() const { return backgroundImage; }
  Weak<Image> Icon() const { return icon; }
  Weak<engine::Button> GetButton() const { return button; }

 protected:
  void OnCreated() override;
  Color ColorIfInteractable() const;

 private:
  Weak<Image> backgroundImage;
  Weak<LoadingSpinner> loadingSpinner;
  Color defaultBackgroundColor = Color::WHITE;
  Weak<Image> icon;
  Weak<engine::Button> button;
  ActionButtonColors buttonColorPreset = ActionButtonColors::Custom;
};

// The large kind, with a line above and texts on both sides of its icon, such as a price and its currency.
class BigActionButton : public SmallActionButton {
 public:
  static constexpr Vector2 START_BUTTON_SIZE{220, 80};
  static constexpr bool START_IS_BUTTON_FIXED_WIDTH = true;
  static constexpr int32_t START_TEXT_FONT_SIZE = 43;
  static constexpr float BUTTON_PADDING_IF_FIXED_WIDTH = 10;
  static constexpr float BUTTON_PADDING_IF_NOT_FIXED_WIDTH = 30;

  void Bind(Binder& b) override;
  void SetIsInteractable(bool value) override;
  void SetIsLoading(bool value) override;

  void SetTopText(const std::string& text);
  std::string LeftText() const;
  void SetLeftText(const std::string& text);
  std::string RightText() const;
  void SetRightText(const std::string& text);
  Weak<Text> LeftTextComponent() const { return leftText; }
  Weak<Text> RightTextComponent() const { return rightText; }
  bool IsButtonFixedWidth() const { return isButtonFixedWidth; }
  // Sets the start width: a fixed button keeps it with narrow margins; another one grows with its texts.
  void SetIsButtonFixedWidth(bool value);

 protected:
  void OnCreated() override;

 private:
  void ApplyWidthSizing();

  Weak<Text> topText;
  Weak<Text> leftText;
  Weak<Text> rightText;
  bool isButtonFixedWidth = START_IS_BUTTON_FIXED_WIDTH;
};

}  // namespace velmora
