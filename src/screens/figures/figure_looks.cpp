/*
 * Shows a figure's facing, colour and fades by changing the scale, tint and alpha of its scene
 * object.
 */
#include "screens/figures/figure_looks.h"

namespace velmora {

void LookAtDirections::SetShouldLookRight(bool value) {
  // `abs` lets calls repeat: an x scale of -2 becomes 2 facing right and then stays 2.
  const Vector2 scale = Object().Scale();
  Object().SetScale({std::abs(scale.x) * (value ? 1.0f : -1.0f), scale.y});
}

void LookAtDirections::LookAtNextPosition(Vector2 point) {
  const float x = Object().WorldPosition().x;
  if (x != point.x) SetShouldLookRight(x < point.x);
}

void RenderChilderenColor::UpdateColor(Color color) {
  Object().SetTint(color);
  Object().SetAlpha(color.a);
}

void RenderChilderenColor::SetSpritesColor(Color color, bool animated) {
  animated ? void(StartRoutine(FadeTo(color))) : UpdateColor(color);
}

Task<> RenderChilderenColor::FadeIn() {
  UpdateColor(Color::WHITE.WithAlpha(0));
  return StartRoutine(FadeTo(Color::WHITE));
}

Task<> RenderChilderenColor::FadeTo(Color target) {
  for (float t = 0; t < 1;) {
    t += DeltaTime() * speed;
    // Blends from the tint as it is now, not from the starting one; the last step sets the target
    // exactly.
    UpdateColor(t < 1 ? Lerp(Object().Tint(), target, t) : target);
    co_await NextFrame();
  }
}

}  // namespace velmora
