/*
 * Stores the difficulty before signalling it, so listeners read the new value; setting the same
 * one signals again.
 */
#include "game/progress/saga/difficulty/saga_difficulty_holder.h"

#include "core/signals/signal_bus.h"
#include "game/progress/progress_signals.h"

namespace velmora {

void SagaDifficultyHolder::SetDifficulty(SagaDifficulty newDifficulty) {
  difficulty = newDifficulty;
  signalBus->Fire(SagaDifficultyChangedSignal{newDifficulty});
}

}  // namespace velmora
