/*
 * Steps a caption's trailing dots from none up to three and round again, one step per interval of
 * real time.
 */
#include "screens/ui/loading/loading_text_visuals.h"

#include "core/async/frame_loop.h"

namespace velmora {

constexpr size_t MOST_DOTS = 3;

void LoadingTextVisuals::Bind(Binder& b) {
  b("SecondsPerDot", SecondsPerDot);
  b("descriptionText", descriptionText);
  b("dotsText", dotsText);
}

void LoadingTextVisuals::Update() {
  const double now = FrameLoop::Current().RealTime();
  if (now < lastLoadingTextUpdate + SecondsPerDot) return;
  // Counted from now, so a long frame adds one dot, not several.
  lastLoadingTextUpdate = now;
  const std::string& dots = dotsText->GetText();
  dotsText->SetText(dots.size() < MOST_DOTS ? dots + "." : "");
}

}  // namespace velmora
