/*
 * Keeps the current saga difficulty in memory, Normal until one is set, and announces each set on
 * the project signal bus.
 */
#pragma once

#include "core/di/inject.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"

namespace velmora {

class IProjectContextSignalBus;

class SagaDifficultyHolder : public ISagaDifficultyHolder {
 public:
  SagaDifficulty Difficulty() const override { return difficulty; }
  void SetDifficulty(SagaDifficulty newDifficulty) override;

 private:
  Inject<IProjectContextSignalBus> signalBus;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
};

}  // namespace velmora
