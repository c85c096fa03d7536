/*
 * Logs each request to the arena's screens under the method's own name and shows nothing.
 */
#pragma once

#include "game/arena/i_arena_screens.h"
#include "support/fakes/call_log.h"

namespace velmora {

class FakeArenaScreens : public IArenaScreens, public CallLog {
 public:
  Task<> PlayCutscene(std::string sceneName) override {
    Record("PlayCutscene", sceneName);
    // Every call shares this one source, so setting it ends all waiting cutscenes together.
    return cutscene.GetTask();
  }
  void GoHomeIfSceneLoaded(const std::string& sceneName) override { Record("GoHomeIfSceneLoaded", sceneName); }
  void BlockPlayerFromPlaying(const std::string& reason) override { Record("BlockPlayerFromPlaying", reason); }

  // Cutscenes last until this is set.
  TaskCompletionSource<> cutscene;
};

}  // namespace velmora
