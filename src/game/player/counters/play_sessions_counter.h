/*
 * Holds nothing but the injected provider, through which both calls look up the local player
 * afresh.
 */
#pragma once

#include "core/di/inject.h"
#include "game/player/counters/i_play_sessions_counter.h"

namespace velmora {

class ILocalPlayerProvider;

class PlaySessionsCounter : public IPlaySessionsCounter {
 public:
  void Increment() override;
  int32_t Count() const override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
