#include "screens/ui/loading/loading_text_visuals.h"

namespace velmora {

constexpr size_t MOST_DOTS = 3;

void LoadingTextVisuals::Bind(Binder& b) {
  b("secondsPerDot", secondsPerDot);
  b("descriptionText", descriptionText);
  b("dotsText", dotsText);
}

void LoadingTextVisuals::Update() {
  sinceLastDot += UnscaledDeltaTime();
  if (sinceLastDot < secondsPerDot) return;
  sinceLastDot = 0;
  const std::string& dots = dotsText->GetText();
  dotsText->SetText(dots.size() < MOST_DOTS ? dots + "." : "");
}

}  // namespace velmora
