#pragma once

#include <optional>
#include <vector>

#include "core/math/vector2.h"
#include "screens/tutorials/tutorial_step.h"

namespace velmora {

// A step that frames one control of the screen and ends when the player uses it. It listens from its initialisation
// on, and what it waits for is made then too, so that a use that comes before `Execute` (while the mask is still
// loading, say) ends it at once.
class TutorialControlStep : public TutorialStep {
 public:
  using TutorialStep::TutorialStep;

  // The tap area and the hand's side, which both controls have.
  void Bind(engine::Binder& b) override;
  Task<> Execute() override;
  Vector2 CustomMaskSize() const override { return customMaskSize; }
  HandPositions HandPosition() const override { return handPosition; }

  // Stops listening. A use that has come is kept for `Execute`, which then ends on it.
  void Dispose() override;

  Vector2 customMaskSize;
  HandPositions handPosition = HandPositions::BottomRight;

 protected:
  // From now on a use of the control ends the step.
  void Listen();
  // The control was used.
  void Release();
  // Between `Listen` and the use or `Dispose`.
  bool IsListening() const { return used && !used->IsDone(); }
  // Forgets a use that came, for a step that is over without waiting.
  void ForgetUse() { used.reset(); }

  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

 private:
  std::optional<TaskCompletionSource<>> used;
};

// The same step with the advisor's lines, which the player taps through before the hand points.
template <class Step>
class WithAdvisorLines : public Step {
 public:
  explicit WithAdvisorLines(TutorialStepType type) : Step(type) {}

  void Bind(engine::Binder& b) override {
    Step::Bind(b);
    BindLines(b, storyState);
  }

  Task<> Initialize(Container& container) override {
    co_await Step::Initialize(container);
    this->itemsData.storyStates = storyState;
  }

  std::vector<TutorialStoryState> storyState;
};

}  // namespace velmora
