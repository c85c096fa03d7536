#include "screens/battle_view/scene/text_blink.h"

#include <cmath>
#include <numbers>

#include "engine/text/text.h"

namespace velmora {

void TextBlink::Bind(Binder& b) {
  Component::Bind(b);
  b("label", text);
}

void TextBlink::OnEnabled() { elapsed = 0; }

void TextBlink::OnDisabled() {
  if (text) text->Object().SetAlpha(1);
}

void TextBlink::Update() {
  elapsed += UnscaledDeltaTime();
  const float phase = std::cos(elapsed / PERIOD_SECONDS * 2 * std::numbers::pi_v<float>);
  text->Object().SetAlpha(0.6f + 0.4f * phase);
}

}  // namespace velmora
