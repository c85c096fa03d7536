#pragma once

#include "engine/view.h"

namespace velmora {

// While enabled, its text shows for half a second and hides for half a second, on the game's clock, so that every
// blinking text blinks in step; disabled, it shows steadily.
class TextBlink : public Component {
 public:
  void Bind(Binder& b) override;

  // Whether the text shows at this game time: a wave rising from 0 to 1 and back each second, rounded.
  static bool IsShownAt(double gameTime);

 protected:
  void OnDisabled() override;
  void Update() override;

 private:
  Weak<Text> text;
};

}  // namespace velmora
