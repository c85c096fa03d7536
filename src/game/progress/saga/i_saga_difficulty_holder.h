#pragma once

#include "game/data/enums/saga_difficulty.h"

namespace velmora {

// The story difficulty in force.
class ISagaDifficultyHolder {
 public:
  virtual ~ISagaDifficultyHolder() = default;

  virtual SagaDifficulty Difficulty() const = 0;
  // Fires `SagaDifficultyChangedSignal`, also when the value is the same.
  virtual void SetDifficulty(SagaDifficulty difficulty) = 0;
};

}  // namespace velmora
