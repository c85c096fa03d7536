#pragma once

#include <vector>

#include "game/data/enums/stage_type.h"

namespace velmora {

// Takes the result of a run of the stage types it names, from the explore scene's message, in the scene that the
// run returned to.
class IExploreSceneOutputHandler {
 public:
  virtual ~IExploreSceneOutputHandler() = default;

  virtual std::vector<StageType> HandledStageTypes() const = 0;
  virtual void Handle() = 0;
};

}  // namespace velmora
