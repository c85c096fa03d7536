/*
 * Turns finger events into a sinking look, press and release events, and clicks. SetPressed is the
 * one place where the pressed state changes, and it starts or stops the routine that repeats
 * clicks during a hold. Once a hold has repeated, hasRepeated makes OnTap swallow the tap that
 * ends it.
 */
#include "engine/controls/button.h"

#include "core/async/waits.h"
#include "engine/render/sprite_graphics.h"
#include "engine/templates/binder.h"
#include "engine/text/text.h"

namespace velmora::engine {
namespace {

constexpr float SECONDS_BEFORE_REPEAT = 0.45f;
constexpr Color PRESSED_TINT{0.86f, 0.86f, 0.86f, 1};

}  // namespace

void Button::Bind(Binder& b) {
  Control::Bind(b);
  b.Optional("label", label);
  b.Optional("face", face);
  b("pressedSprite", sprites.pressed);
  b("disabledSprite", sprites.disabled);
  b("pressedScale", pressedScale);
  b("repeatSeconds", repeatSeconds);
  b("onClick", onClick);
  b("onPress", onPress);
  b("onRelease", onRelease);
}

void Button::SetText(std::string text) { label->SetText(std::move(text)); }

void Button::SetSprites(ButtonSprites value) {
  sprites = std::move(value);
  RefreshLook();
}

void Button::RefreshLook() {
  // With a disabled sprite the greying of the base class is left out, so the two looks do not add
  // up.
  if (!sprites.disabled) Control::RefreshLook();
  const auto picture = face ? face : Get<SpriteGraphic>();
  if (!picture || !(sprites.normal || sprites.pressed || sprites.disabled)) return;
  // Taken from the picture before a special sprite replaces it, or there would be nothing to go
  // back to.
  if (!sprites.normal) sprites.normal = picture->GetSprite();
  const SpriteRef& special = !IsInteractable() ? sprites.disabled : pressed ? sprites.pressed : sprites.normal;
  picture->SetSprite(special ? special : sprites.normal);
}

void Button::SetPressed(bool value) {
  // Only a change goes further, so a finger going up and then OnDisabled raise onRelease once.
  if (std::exchange(pressed, value) == value) return;
  // A scale of 1 switches off the tint as well.
  if (pressedScale != 1) {
    Object().pose.scale = pressed ? Vector2{pressedScale, pressedScale} : Vector2{1, 1};
    Object().pose.tint = pressed ? PRESSED_TINT : Color::WHITE;
  }
  if (sprites.pressed) RefreshLook();
  repeating.Stop();
  if (pressed && repeatSeconds > 0) repeating = StartRoutine(RepeatWhileHeld());
  pressed ? onPress() : onRelease();
}

void Button::OnPointerDown(const PointerEvent&) {
  hasRepeated = false;
  SetPressed(IsInteractable());
}

void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnTap(const PointerEvent& event) {
  if (!hasRepeated) Control::OnTap(event);
}

void Button::OnDisabled() { SetPressed(false); }

Task<> Button::RepeatWhileHeld() {
  co_await WaitRealSeconds(SECONDS_BEFORE_REPEAT);
  // Turning the button off ends the repeats until the next press.
  while (IsInteractable()) {
    hasRepeated = true;
    onClick();
    co_await WaitRealSeconds(repeatSeconds);
  }
}

}  // namespace velmora::engine
