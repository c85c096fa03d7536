#include "screens/battle_view/scene/text_blink.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "core/math/mathf.h"
#include "engine/text/text.h"

namespace velmora {

void TextBlink::Bind(Binder& b) {
  Component::Bind(b);
  b("label", text);
}

bool TextBlink::IsShownAt(double gameTime) {
  const double phase = std::fmod(std::abs(gameTime * 2), 2.0);
  const double wave = phase <= 1 ? phase : 2 - phase;
  // A half goes to the even neighbour, 0: the text hides at the wave's midpoints.
  return RoundToInt(wave) == 1;
}

void TextBlink::OnDisabled() {
  if (text) text->Object().SetAlpha(1);
}

void TextBlink::Update() {
  if (text) text->Object().SetAlpha(IsShownAt(FrameLoop::Current().Time()) ? 1 : 0);
}

}  // namespace velmora
