#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

class TutorialStep;

// One tutorial, as the tutorial service drives it. It lives in a scene and must also be `Tracked`.
class ITutorialScenario {
 public:
  using Steps = std::vector<Ref<TutorialStep>>;

  static constexpr int32_t APPEND = -1;

  virtual ~ITutorialScenario() = default;

  virtual TutorialType GetTutorialType() const = 0;
  // Whether it starts by itself once it is unlocked.
  virtual bool ActivateOnLoad() const = 0;
  virtual bool UnlockConditionFulfilled() = 0;
  // With `clear`, the new steps replace the main steps.
  virtual void AddSteps(Steps newSteps, bool clear, int32_t insertIndex) = 0;

  // A failure that it lets out is reported by the service. A play that is stopped because the scenario is destroyed
  // does not count as completed.
  virtual Task<> PlayScenario() = 0;
  // No further main step is played; the running one goes on to its end.
  virtual void AbortScenario() = 0;
  // Stops a play that has shown nothing yet, so that it ends unrecorded and may start again from its first step;
  // whether it did. A play whose mask has shown goes on.
  virtual bool TryPutBack() = 0;
  // Takes back what its steps switched on and no later step will now switch off: input blocks and the training mode.
  virtual void UndoSettings() = 0;
};

}  // namespace velmora
