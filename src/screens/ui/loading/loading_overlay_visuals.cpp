#include "screens/ui/loading/loading_overlay_visuals.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene_manager.h"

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
  const bool shows = !IsDisplaying();
  canvas->SetEnabled(true);
  if (!GetEngine().GetForesight().IsDrawn()) return;
  // Covered whole, what is under it need not be drawn, where frames are.
  GetEngine().Scenes().Cover(true);
  // Its words, the tip and what is being loaded among them, are made before its first frame draws them, which draws
  // the whole screen and would otherwise be held for them.
  if (shows) ForeseeOwn(engine::Foresight::Detail::Everything);
}

void LoadingOverlayVisuals::ForeseeOwn(engine::Foresight::Detail detail) {
  if (canvas && canvas->IsEnabled()) GetEngine().GetForesight().Foresee(Object(), detail);
}

void LoadingOverlayVisuals::StopLoading() {
  if (!canvas) return;
  if (!hold.IsLast()) {
    hold.Release();
    if (!hold.IsHeld()) Lift();
    return;
  }
  // The stop that it lifts for is in hand already.
  if (lifting) return;
  engine::Foresight& foresight = GetEngine().GetForesight();
  if (!IsDisplaying() || !IsActive() || !foresight.IsDrawn()) {
    hold.Release();
    return Lift();
  }
  lifting = true;
  StartRoutine(LiftOnceForeseen());
}

Task<> LoadingOverlayVisuals::LiftOnceForeseen() {
  // What it covers has opened: its code has set what its first frame shows. It is foreseen from the next frame, as
  // the one that opened it may have started it, and its words, of which home has some hundreds, are made a frame's
  // share at a time.
  engine::Foresight& foresight = GetEngine().GetForesight();
  for (int frame = 0; frame < LIFT_FRAMES_AT_MOST; ++frame) {
    co_await NextFrame();
    engine::FrameBudget share = GetEngine().Scenes().FrameShare();
    if (foresight.ForeseeLoaded(engine::Foresight::Detail::Everything, &share)) break;
  }
  for (int frame = 0; frame < LIFT_FRAMES_AT_MOST && foresight.IsMaking(); ++frame) co_await NextFrame();
  FinishLifting();
}

void LoadingOverlayVisuals::OnDisabled() {
  FinishLifting();
  GetEngine().Scenes().Cover(false);
}

// A start that came meanwhile keeps it up.
void LoadingOverlayVisuals::FinishLifting() {
  if (!std::exchange(lifting, false)) return;
  hold.Release();
  if (!hold.IsHeld()) Lift();
}

void LoadingOverlayVisuals::Lift() {
  UpdateProgress(0);
  onLoadEnded(*this);
  canvas->SetEnabled(hold.IsHeld());
  if (!hold.IsHeld()) GetEngine().Scenes().Cover(false);
}

void LoadingOverlayVisuals::SetLoadingDescription(const std::string& description) {
  if (!loadingDescription || loadingDescription->GetText() == description) return;
  loadingDescription->SetText(description);
  if (IsDisplaying()) ForeseeOwn(engine::Foresight::Detail::Everything);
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
