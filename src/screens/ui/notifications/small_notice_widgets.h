#pragma once

#include <functional>
#include <string>

#include "engine/view.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

namespace engine {
class Canvas;
class TextInput;
}  // namespace engine

// The marker on a button: a bare mark for what is urgent, or a number or word on a plain or an urgent background.
class StandardNotificationVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  void SetHighPriorityNotification(bool shouldShow);
  void SetLowPriorityNotification(const std::string& text, bool shouldShow);
  void SetNotificationText(const std::string& text, bool isHighPriority);
  void Hide();

 private:
  Weak<Text> notificationText;
  Weak<Image> notificationBG;
  SpriteRef standard;
  SpriteRef highPriority;
};

// Puts a screen's canvas among the interface's, above the scenery.
class ScreenContainerBehaviour : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnInjected() override;

 private:
  Weak<engine::Canvas> canvas;
};

// Asks the player for one line of text, such as a hero's or the player's own name.
class CharacterInputBox : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  void Init(const std::string& promptText, const std::string& placeholder,
            std::function<void(std::string)> confirmAction, std::function<void()> closeAction);
  void ConfirmPressed();
  void BackgroundTapped() { Close(); }
  void HandleBackPressed() override { BackgroundTapped(); }
  // The field takes the keys as the box opens: its object is switched on only after the box's own.
  void OnGainedFocus() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Weak<Button> confirmButton;
  Weak<Button> cancelButton;
  Weak<Text> prompt;
  Weak<Text> placeholderText;
  Weak<engine::TextInput> textField;
  std::function<void(std::string)> onConfirmPressed;
  std::function<void()> onDialogClosed;
};

// A reward's picture that comes in, and then changes into another one as the possible rewards go round.
class FloatingReward : public Component {
 public:
  static constexpr char Enter[] = "enter";
  static constexpr char Switch[] = "switch";

  void Bind(Binder& b) override;
  void Initialize(SpriteRef sprite);
  void ChangeSprite(SpriteRef sprite);
  // At the moment of the switch in the animation.
  void ChangeMainSprite();

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  Weak<Image> rewardImage;
  Weak<Image> rewardImage2;
  Weak<Animator> animator;
  SpriteRef nextSprite;
  Vector2 startPos;
};

}  // namespace velmora
