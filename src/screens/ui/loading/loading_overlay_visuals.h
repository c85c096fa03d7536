#pragma once

#include "engine/controls/slider.h"
#include "engine/render/foresight.h"
#include "screens/ui/loading/game_tips_visuals.h"
#include "screens/ui/loading/loading_overlay.h"

namespace velmora {

// The screen between scenes: a bar, what is being loaded, and a tip. Where frames are drawn, it lifts once the
// pictures of what it covered are made on other cores, as that has set itself up to open, and its words made a frame's
// share at a time, each within LIFT_FRAMES_AT_MOST frames, so that the first frame shown asks for none of them;
// meanwhile it still covers the screen and keeps input off.
class LoadingOverlayVisuals : public Component, public ILoadingProgressOverlay {
 public:
  void Bind(Binder& b) override;

  void StartLoading() override;
  void StopLoading() override;
  void SetLoadingDescription(const std::string& description) override;
  void UpdateProgress(float progress) override;
  bool IsDisplaying() const override { return canvas && canvas->IsEnabled(); }
  void PushTaskToWaitFor(Task<bool> task) override { tasksToWaitFor.push_back(OutcomeOf(std::move(task))); }
  Task<bool> WaitForTasks() override;
  bool HasPendingTasks() const override { return !tasksToWaitFor.empty(); }

  // As the overlay hides.
  Event<LoadingOverlayVisuals&> onLoadEnded;

  static constexpr int LIFT_FRAMES_AT_MOST = 6;

 protected:
  void OnCreated() override { canvas->SetEnabled(false); }
  void OnDisabled() override;

 private:
  Task<bool> OutcomeOf(Task<bool> task);
  // What it shows now, its words made at once and its pictures on other cores, where frames are drawn.
  void ForeseeOwn(engine::Foresight::Detail detail);
  Task<> LiftOnceForeseen();
  void FinishLifting();
  void Lift();

  bool lifting = false;

  Weak<Canvas> canvas;
  Weak<Slider> slider;
  Weak<Text> sliderText;
  Weak<GameTipsVisuals> tips;
  Weak<Text> loadingDescription;
  InputHold hold;
  std::vector<Task<bool>> tasksToWaitFor;
};

}  // namespace velmora
