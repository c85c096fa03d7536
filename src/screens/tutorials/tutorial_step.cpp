/*
 * Supplies what scenario steps share: reading advisor lines from content, filling the mask data
 * common to steps, and ending a step. Initialize copies the answers of two virtual getters into
 * itemsData, while the base Execute finishes at once, so a plain step adds no wait.
 */
#include "screens/tutorials/tutorial_step.h"

#include "core/log/vortisan_logger.h"
#include "engine/templates/binder.h"

namespace velmora {

namespace {

// Appends one line each time a <line> child is read.
struct LineSink {
  std::vector<TutorialStoryState>* lines;
  void Bind(engine::Binder& b) { lines->emplace_back().Bind(b); }
};

}  // namespace

void TutorialStoryState::Bind(engine::Binder& b) {
  b("name", characterName);
  b("text", characterSaying);
  b("characterId", characterId);
  b("dialogOffset", dialogOffset);
  b("showNextButton", showNextButton);
  b("customContent", customContentAddress);
}

void BindLines(engine::Binder& b, std::vector<TutorialStoryState>& lines) {
  lines.clear();
  LineSink sink{&lines};
  b("line", sink);
}

bool IsZero(Vector2 vector) { return vector.Magnitude() < 0.00001f; }

void TutorialStep::Bind(engine::Binder& /*b*/) {}

Task<> TutorialStep::Initialize(Container& /*container*/) {
  itemsData.customMaskSize = CustomMaskSize();
  itemsData.handPosition = HandPosition();
  co_return;
}

Task<> TutorialStep::Execute() { co_return; }

Weak<engine::SceneObject> TutorialStep::TaggedObject() const {
  VortisanLogger::LogError("TaggedObject should be implemented in successor");
  return {};
}

void TutorialStep::SetTaggedObject(Weak<engine::SceneObject> /*object*/) {
  VortisanLogger::LogError("TaggedObject should be implemented in successor");
}

void TutorialStep::Stop() {
  Dispose();
  StopTasks();
}

void TutorialStep::CancelAndRenewAbort() {
  // The fresh source takes the member's place before the old one is cancelled, so code that the
  // cancellation resumes and that reads the member finds one still unfinished.
  const TaskCompletionSource<> cancelled = abortStepCancellation;
  abortStepCancellation = {};
  cancelled.SetCancelled();
}

}  // namespace velmora
