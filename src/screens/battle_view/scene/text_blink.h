#pragma once

#include "engine/view.h"

namespace velmora {

// While enabled, its text fades out and back in, again and again; disabled, it shows steadily.
class TextBlink : public Component {
 public:
  static constexpr float PERIOD_SECONDS = 0.8f;

  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  Weak<Text> text;
  float elapsed = 0;
};

}  // namespace velmora
