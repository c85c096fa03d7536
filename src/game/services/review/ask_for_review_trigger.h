#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/signals/signal_bus.h"
#include "game/session/home_signals.h"
#include "platform/device/rate_prompt.h"

namespace velmora {

// Offers the rate prompt the end of each victory presentation in its scene. The scene's installer binds it.
class AskForReviewTrigger : public IInitializable, public Tracked {
 public:
  void Initialize() override {
    signalBus->Subscribe<VictoryAnimationCompletedSignal>(this, &AskForReviewTrigger::HandleVictoryAnimationCompleted);
  }

 private:
  void HandleVictoryAnimationCompleted() { ratePrompt->Show(); }

  Inject<ISceneContextSignalBus> signalBus;
  Inject<IRatePrompt> ratePrompt;
};

}  // namespace velmora
