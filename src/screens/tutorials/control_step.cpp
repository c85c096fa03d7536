/*
 * Carries the use of a control from its listener to the coroutine waiting in `Execute` through one
 * completion source, whichever of the two comes first.
 */
#include "screens/tutorials/control_step.h"

#include "engine/templates/binder.h"

namespace velmora {

void TutorialControlStep::Bind(engine::Binder& b) {
  b("customMaskSize", customMaskSize);
  b("hand", handPosition);
}

Task<> TutorialControlStep::Execute() {
  if (!used) used = TaskCompletionSource<>();
  const TaskCompletionSource<> waited = *used;
  co_await waited.GetTask();
  used.reset();
}

void TutorialControlStep::Dispose() {
  Unsubscribe();
  if (used && !used->IsDone()) used.reset();
}

void TutorialControlStep::Listen() {
  Unsubscribe();
  Subscribe();
  used = TaskCompletionSource<>();
}

void TutorialControlStep::Release() {
  // The result is set first: `Dispose` drops a source that is not done, and the use would be lost.
  if (used) used->SetResult();
  Dispose();
}

}  // namespace velmora
