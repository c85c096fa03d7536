#pragma once

#include "engine/controls/slider.h"
#include "screens/ui/loading/game_tips_visuals.h"
#include "screens/ui/loading/loading_overlay.h"

namespace velmora {

// The screen between scenes: a bar, what is being loaded, and a tip.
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

 protected:
  void OnCreated() override { canvas->SetEnabled(false); }

 private:
  Task<bool> OutcomeOf(Task<bool> task);

  Weak<Canvas> canvas;
  Weak<Slider> slider;
  Weak<Text> sliderText;
  Weak<GameTipsVisuals> tips;
  Weak<Text> loadingDescription;
  InputHold hold;
  std::vector<Task<bool>> tasksToWaitFor;
};

}  // namespace velmora
