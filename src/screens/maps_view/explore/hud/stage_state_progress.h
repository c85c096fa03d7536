#pragma once

#include <cstdint>
#include <string>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Slider;
}  // namespace engine
class ExploreStateManager;
class ISceneContextSignalBus;
struct ExploreSceneMessage;
struct StageState;
struct StageStateLoadedSignal;
struct VictoryConditionMetSignal;

// What one panel of the HUD shows of a stage state: its picture, how many of its goals are met, and what it asks.
// Only the state being played counts its goals; a panel that shows another keeps its last values.
class StageStateProgressViewModel : public Tracked {
 public:
  void InitWithState(Ref<StageState> state);
  void InitializeData();
  void RefreshData();
  void Initialize();
  void Dispose();

  // The picture of a state that names none of its own.
  void SetDefaultSprite(std::string sprite) { defaultSprite = std::move(sprite); }

  const std::string& IconSprite() const { return iconSprite; }
  int32_t MaxProgress() const { return maxProgress; }
  int32_t CurrProgress() const { return currProgress; }
  const std::string& Description() const { return description; }
  bool ShouldShowCompletionMarker() const { return shouldShowCompletionMarker; }
  bool ShouldShowProgressSlider() const { return maxProgress > 1; }

  Event<> OnDataChanged;

 private:
  void OnConditionMet(const VictoryConditionMetSignal&) { RefreshData(); }
  // The reward on the tile of the state's first goal, or the default picture.
  std::string DefaultIcon() const;

  Inject<ISceneContextSignalBus> signalBus;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<ExploreSceneMessage> intraSceneMessage;
  Ref<StageState> stageState;
  std::string defaultSprite;
  std::string iconSprite;
  int32_t maxProgress = 0;
  int32_t currProgress = 0;
  std::string description;
  bool shouldShowCompletionMarker = false;
};

class StageStateProgressView : public Component {
 public:
  void Bind(Binder& b) override;

  StageStateProgressViewModel& ViewModel() { return *viewModel; }
  void Refresh();

 protected:
  void OnInjected() override;
  void OnDestroyed() override;

 private:
  Weak<Image> iconImage;
  Weak<Slider> progressSlider;
  Weak<Text> progressText;
  Weak<Text> descriptionText;
  Weak<SceneObject> completionMarker;
  std::string defaultStageStateSprite;
  // Each panel has its own.
  Inject<StageStateProgressViewModel> viewModel;
};

// Two panels that take turns: each state that loads goes to the one not on show, which swaps in over the other.
class StageStateProgressOrchestrator : public Component {
 public:
  static constexpr char PROGRESS_SWAPPED[] = "ProgressSwapped";
  // The names the swap animation knows the two panels by.
  static constexpr char INCOMING[] = "incoming";
  static constexpr char OUTGOING[] = "outgoing";

  void Bind(Binder& b) override;

  Weak<StageStateProgressView> ActiveProgress() const { return activeProgress; }

 protected:
  void OnStarted() override;

 private:
  void OnStateLoaded(const StageStateLoadedSignal& signal);

  Weak<Animator> animator;
  Weak<StageStateProgressView> progress1;
  Weak<StageStateProgressView> progress2;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<ISceneContextSignalBus> signalBus;
  Weak<StageStateProgressView> activeProgress;
  Weak<StageStateProgressView> inactiveProgress;
};

}  // namespace velmora
