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

// Turns its picture clockwise while something loads.
class LoadingSpinner : public Component {
 public:
  void Bind(Binder& b) override { b("rotateSpeed", rotateSpeed); }

 private:
  // It turns while the game stands still, as the loading overlays do.
  void Update() override { Object().SetRotation(Object().Rotation() + rotateSpeed * UnscaledDeltaTime()); }

  // Degrees a second; below zero is clockwise.
  float rotateSpeed = -150;
};

}  // namespace velmora
