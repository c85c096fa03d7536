#pragma once

#include <optional>

#include "core/async/task.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

class ITutorialScenario;

class ITutorialService {
 public:
  virtual ~ITutorialService() = default;

  // Also true between the parts of a tutorial that has several.
  virtual bool IsTutorialPlaying() const = 0;
  virtual std::optional<TutorialType> CurrentlyPlayingTutorial() const = 0;
  virtual void SetIsWaitingForNextTutorial(bool isWaiting) = 0;

  // False at once when the tutorial is completed or still locked, unless it is forced. Otherwise true, once it and the
  // tutorials that follow by themselves have been played and recorded.
  virtual Task<bool> TryPlayTutorial(TutorialType type, bool ignoreUnlockConditions = false) = 0;
  virtual void SubscribeScenario(TutorialType type, ITutorialScenario& scenario) = 0;
  virtual void UnSubscribeScenario(TutorialType type) = 0;
  virtual bool TutorialWasPlayed(TutorialType type) = 0;

  // Plays can overlap, and they share the mask: an ending scenario leaves it alone while this is true.
  virtual bool IsAnotherScenarioPlaying(const ITutorialScenario& scenario) const = 0;
};

}  // namespace velmora
