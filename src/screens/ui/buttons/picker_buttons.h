#pragma once

#include "engine/view.h"

namespace velmora {

// The button of a picker: the choice in force, on a face of its colour.
class PickerButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Color color, const std::string& label);
  Weak<engine::Button> GetButton() const { return button; }

 private:
  Weak<Image> colorImage;
  Weak<Text> labelText;
  Weak<engine::Button> button;
};

// One choice in a picker's menu, in its colour: its name, and what it shows when open (a count and its picture), or
// a lock.
class PickerMenuItem : public Component {
 public:
  void Bind(Binder& b) override;
  void InitUnlocked(Color color, const std::string& leftLabel, const std::string& rightLabel,
                    SpriteRef rightLabelSprite);
  void InitLocked(Color color, const std::string& leftLabel);
  Weak<engine::Button> GetButton() const { return button; }

 private:
  Weak<Image> colorImage;
  Weak<Text> leftLabelText;
  Weak<Text> rightLabelText;
  Weak<Image> rightLabelImage;
  Weak<SceneObject> unlockedContainer;
  Weak<SceneObject> lockedContainer;
  Weak<engine::Button> button;
};

}  // namespace velmora
