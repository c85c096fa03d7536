/*
 * Changes alpha over time in three ways. Pulsing sprites read one shared clock, which the first
 * LateUpdate of a frame moves on. Image fades run as a coroutine that follows the component's
 * fields, so repeating can be switched off midway. The object fade waits, lowers the alpha and
 * then deactivates its object, which readies it for the next showing.
 */
#include "screens/ui/effects/fades.h"

#include <algorithm>
#include <utility>

#include "core/runtime/runtime.h"

namespace velmora {

namespace {

// One clock for every pulsing sprite.
struct PulseClock {
  float currMin = 0;
  float currMax = 1;
  float t = 0;
  bool runOncePerFrame = false;
};

PulseClock& Clock() { return Runtime::State<PulseClock>(); }

}  // namespace

void FadeInOut::Bind(Binder& b) {
  b("shouldFadeInOut", shouldFadeInOut);
  b("constAlpha", constAlpha);
}

float FadeInOut::SharedAlpha() {
  const auto& clock = Clock();
  // With t at 0.25 the rising half gives 0.25; after the swap currMin is 1 and currMax 0, and the
  // same t gives 0.75.
  return clock.currMin + (clock.currMax - clock.currMin) * std::clamp(clock.t, 0.0f, 1.0f);
}

void FadeInOut::OnCreated() {
  Component::OnCreated();
  spriteRenderer = Get<SpriteRenderer>();
}

void FadeInOut::OnEnabled() {
  Component::OnEnabled();
  Apply();
}

void FadeInOut::Update() {
  Clock().runOncePerFrame = false;
  Apply();
}

void FadeInOut::Apply() {
  if (!spriteRenderer || !spriteRenderer->IsEnabled()) return;
  spriteRenderer->SetAlpha(shouldFadeInOut ? SharedAlpha() : constAlpha);
}

void FadeInOut::LateUpdate() {
  auto& clock = Clock();
  // Each Update lowers the flag and the first LateUpdate raises it, so twenty sprites move the
  // clock by one DeltaTime, not twenty. This needs the frame's Updates to run before its
  // LateUpdates.
  if (std::exchange(clock.runOncePerFrame, true)) return;
  clock.t += DeltaTime();
  if (clock.t >= 1) {
    clock.t = 0;
    std::swap(clock.currMin, clock.currMax);
  }
}

void FadeOutImage::Bind(Binder& b) {
  b.Optional("ImageToFade", ImageToFade);
  b("shouldRepeat", shouldRepeat);
  b("fadeSpeed", fadeSpeed);
  b("fadeStyle", fadeStyle);
}

void FadeOutImage::OnEnabled() {
  Component::OnEnabled();
  // The two start styles fade the image on this very object and overwrite the bound ImageToFade
  // and shouldRepeat.
  switch (fadeStyle) {
    case FadeStyle::FadeOutOnStart:
      return Start(Get<Image>(), fadeSpeed, false, false);
    case FadeStyle::FadeInOnStart:
      return Start(Get<Image>(), fadeSpeed, false, true);
    case FadeStyle::None:
      if (shouldRepeat && ImageToFade) StartRoutine(Fade(true));
      return;
  }
}

void FadeOutImage::FadeIn(Weak<Image> image, float speed) { Start(std::move(image), speed, false, true); }

void FadeOutImage::RepeatFadeInOut(Weak<Image> image, float speed) { Start(std::move(image), speed, true, true); }

void FadeOutImage::Start(Weak<Image> image, float speed, bool repeat, bool fadeIn) {
  ImageToFade = std::move(image);
  shouldRepeat = repeat;
  fadeSpeed = speed;
  if (IsActiveAndEnabled()) StartRoutine(Fade(fadeIn));
}

Task<> FadeOutImage::Fade(bool fadeIn) {
  for (;;) {
    if (!ImageToFade) co_return;
    // Read once per pass: a colour set elsewhere during the pass is overwritten by the next step.
    // The image is tested again after each wait, as it may be gone by then.
    const Color color = ImageToFade->GetColor();
    float alpha = color.a;
    co_await NextFrame();
    for (;;) {
      if (!ImageToFade) co_return;
      // At speed 2 the alpha changes by 0.2 a second, so a fade in from 0.4 takes 3 seconds.
      alpha = std::clamp(alpha + DeltaTime() * (fadeIn ? 0.1f : -0.1f) * fadeSpeed, 0.0f, 1.0f);
      ImageToFade->SetColor({color.r, color.g, color.b, alpha});
      if (alpha <= 0 || alpha >= 1) break;
      co_await NextFrame();
    }
    if (!shouldRepeat) co_return;
    fadeIn = !fadeIn;
  }
}

void FadeOutEffect::Bind(Binder& b) {
  b("fadeStartDelay", fadeStartDelay);
  b("fadeDurationSeconds", fadeDurationSeconds);
}

void FadeOutEffect::Show() {
  if (!Object().IsActive()) return SetActive(true);
  // An earlier fade left running would lower the alpha as well and switch the object off too soon.
  fading.Stop();
  Object().SetAlpha(1);
  fading = StartRoutine(Fade());
}

Task<> FadeOutEffect::Fade() {
  co_await WaitSeconds(fadeStartDelay);
  for (float amount = 0; amount < 1;) {
    co_await NextFrame();
    amount += DeltaTime() / fadeDurationSeconds;
    Object().SetAlpha(1 - std::clamp(amount, 0.0f, 1.0f));
  }
  // Show relies on this: the next activation runs OnEnabled, which sets the alpha back to 1 and
  // starts anew.
  SetActive(false);
}

}  // namespace velmora
