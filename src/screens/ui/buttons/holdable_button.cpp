/*
 * Turns a held press into repeated onClickTick events, timed by a clock that Update sums from
 * frame times. The press fires the first tick itself, and a release stops the rest.
 */
#include "screens/ui/buttons/holdable_button.h"

namespace velmora {

void HoldableButton::Bind(Binder& b) {
  b("onClickTick", onClickTick);
  b("initialTickTime", initialTickTime);
  b("tickIntervalTime", tickIntervalTime);
}

void HoldableButton::OnCreated() {
  Component::OnCreated();
  button = Get<Button>();
  button->onPress.Add(this, &HoldableButton::Pressed);
  button->onRelease.Add(this, &HoldableButton::Released);
}

void HoldableButton::Pressed() {
  if (!button->IsInteractable()) return;
  isPointerDown = true;
  isTicking = false;
  pointerDownTime = lastTickTime = now;
  onClickTick();
}

void HoldableButton::Update() {
  now += DeltaTime();
  if (!isPointerDown || !button->IsInteractable()) return;
  if (!isTicking) {
    if (now - pointerDownTime < initialTickTime) return;
    isTicking = true;
    lastTickTime = now;
    onClickTick();
  } else if (now - lastTickTime > tickIntervalTime) {
    // Moves on by one interval, not to now, so a late frame doesn't shift the rhythm: with 0.2, a
    // tick due at 1.2 but fired at 1.25 leaves the next due at 1.4.
    lastTickTime += tickIntervalTime;
    onClickTick();
  }
}

}  // namespace velmora
