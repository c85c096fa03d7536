#pragma once

#include "engine/view.h"

namespace velmora {

struct PlayerChest;

// A button with a line above it, such as a price over "Buy"; the text is red while the choice is not open.
class ButtonWithHeader : public Component {
 public:
  void Bind(Binder& b) override;
  void SetHeader(const std::string& header);
  void SetButtonText(const std::string& buttonText);
  void SetButtonTextColor(bool isValid);
  static Color DetermineButtonTextColor(bool isValid);
  void SetButtonIcon(const SpriteRef& buttonIcon);

 private:
  Weak<Text> buttonText;
  Weak<engine::Image> buttonIcon;
  Weak<Text> header;
};

// What a chest in an alert holds: its picture, level, and the gold and experience it gives.
class AlertChestInfo : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const PlayerChest& chest);

 private:
  Weak<Text> levelText;
  Weak<engine::Image> chestImage;
  Weak<Text> goldText;
  Weak<Text> xpText;
};

}  // namespace velmora
