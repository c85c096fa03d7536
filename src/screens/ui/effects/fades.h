#pragma once

#include "engine/view.h"

namespace velmora {

// Pulses its sprite's alpha from 0 to 1 and back, a second each way. Every pulsing sprite keeps to one clock, so all
// on the screen are in step.
class FadeInOut : public Component {
 public:
  void Bind(Binder& b) override;
  // The alpha that every instance shows in this frame.
  static float SharedAlpha();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void Update() override;
  void LateUpdate() override;
  void Apply();

  bool shouldFadeInOut = true;
  float constAlpha = 0.5f;
  Weak<SpriteRenderer> spriteRenderer;
};

VELMORA_ENUM(FadeStyle, None = 0, FadeInOnStart = 1, FadeOutOnStart = 2);

// Fades an image in or out at a given speed, once or back and forth for ever. A whole fade takes 10 / speed seconds.
class FadeOutImage : public Component {
 public:
  void Bind(Binder& b) override;
  void FadeIn(Weak<Image> image, float speed);
  // Starts with a fade in.
  void RepeatFadeInOut(Weak<Image> image, float speed);

 protected:
  void OnEnabled() override;

 private:
  void Start(Weak<Image> image, float speed, bool repeat, bool fadeIn);
  Task<> Fade(bool fadeIn);

  Weak<Image> ImageToFade;
  bool shouldRepeat = false;
  float fadeSpeed = 1;
  FadeStyle fadeStyle = FadeStyle::None;
};

// Shows its object at full opacity and, after a pause, fades it out and switches it off; again each time it is shown.
class FadeOutEffect : public Component {
 public:
  void Bind(Binder& b) override;
  // Only switches an inactive object on, which starts the fade by itself.
  void Show();

 protected:
  void OnEnabled() override { Show(); }

 private:
  Task<> Fade();

  float fadeStartDelay = 2;
  float fadeDurationSeconds = 1;
  Task<> fading;
};

}  // namespace velmora
