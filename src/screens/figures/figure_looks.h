#pragma once

#include "engine/view.h"

namespace velmora {

// Turns a figure, which is drawn facing right.
class LookAtDirections : public Component {
 public:
  void SetShouldLookRight(bool value);
  // A point straight above or below changes nothing.
  void LookAtNextPosition(Vector2 point);
};

// Tints, fades and changes the material of everything under its object. A sprite's own colour shows through the tint.
class RenderChilderenColor : public Component {
 public:
  void SetMaterial(Material material) { Object().SetMaterial(material); }
  void ToggleGhost(bool isOn) { SetMaterial(isOn ? Material::Ghost : Material::Default); }
  void ToggleCannibal(bool isOn) { SetMaterial(isOn ? Material::Cannibal : Material::Default); }
  void UpdateColor(Color color);
  void RestoreOriginalColors() { UpdateColor(Color::WHITE); }
  void SetSpritesColor(Color color, bool animated);
  Task<> FadeIn();
  Task<> FadeOut() { return StartRoutine(FadeTo(Color::WHITE.WithAlpha(0))); }

  // Fades a second.
  float speed = 1;

 private:
  Task<> FadeTo(Color target);
};

// Gives a sprite a normal colour other than white.
class CustomSpriteColor : public Component {
 public:
  void Bind(Binder& b) override { b("color", color); }
  Color GetColor() const { return color; }

 protected:
  void OnInjected() override { Get<Graphic>()->SetColor(color); }

 private:
  Color color = Color::WHITE;
};

}  // namespace velmora
