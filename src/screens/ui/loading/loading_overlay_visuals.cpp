#include "screens/ui/loading/loading_overlay_visuals.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"

namespace velmora {

void LoadingOverlayVisuals::Bind(Binder& b) {
  b("canvas", canvas);
  b("slider", slider);
  b("sliderText", sliderText);
  b("tips", tips);
  b("loadingDescription", loadingDescription);
}

void LoadingOverlayVisuals::StartLoading() {
  if (!canvas) return;
  hold.Acquire();
  canvas->SetEnabled(true);
}

void LoadingOverlayVisuals::StopLoading() {
  if (!canvas) return;
  hold.Release();
  if (hold.IsHeld()) return;
  UpdateProgress(0);
  onLoadEnded(*this);
  canvas->SetEnabled(hold.IsHeld());
}

void LoadingOverlayVisuals::SetLoadingDescription(const std::string& description) {
  if (loadingDescription) loadingDescription->SetText(description);
}

void LoadingOverlayVisuals::UpdateProgress(float progress) {
  if (!IsDisplaying() || Approximately(progress, slider->Value())) return;
  if (progress == 0) tips->RandomTip();
  slider->SetValue(progress);
  sliderText->SetText(Format("{0:0}%", progress * 100));
}

Task<bool> LoadingOverlayVisuals::WaitForTasks() {
  bool result = true;
  // By index, since a task may push another.
  for (size_t i = 0; result && i < tasksToWaitFor.size(); ++i) result = co_await Task<bool>(tasksToWaitFor[i]);
  tasksToWaitFor.clear();
  co_return result;
}

Task<bool> LoadingOverlayVisuals::OutcomeOf(Task<bool> task) {
  try {
    co_return co_await task;
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(Format("A loading task failed: {0}", failure.what()));
  }
  co_return false;
}

}  // namespace velmora
