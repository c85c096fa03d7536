#pragma once

#include "engine/assets/sprite.h"
#include "engine/controls/control.h"

namespace velmora::engine {

class SpriteGraphic;
class Text;

// The faces of a button; one that is empty falls back to the normal one.
struct ButtonSprites {
  SpriteRef normal;
  SpriteRef pressed;
  SpriteRef disabled;
};

// It sinks while pressed. In a world scene, give it a size or a sprite to be touched by.
class Button : public Control {
 public:
  void Bind(Binder& b) override;

  Event<> onClick;
  // The finger came down, and went up or slid away.
  Event<> onPress;
  Event<> onRelease;

  // These two are for the Text with id "label" inside, which the theme's buttons have.
  void SetText(std::string text);
  Weak<Text> Label() const { return label; }
  // For the picture with id "face", or else the button's own.
  void SetSprites(ButtonSprites value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnTap(const PointerEvent& event) override;

 protected:
  void OnDisabled() override;
  void Activate() override { onClick(); }
  void RefreshLook() override;

 private:
  Task<> RepeatWhileHeld();
  void SetPressed(bool value);

  Weak<Text> label;
  Weak<SpriteGraphic> face;
  ButtonSprites sprites;
  float pressedScale = 0.95f;
  // While it is held, it clicks again this often; 0 for never.
  float repeatSeconds = 0;
  Task<> repeating;
  bool pressed = false;
  bool hasRepeated = false;
};

}  // namespace velmora::engine
