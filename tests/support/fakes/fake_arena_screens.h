#pragma once

#include "game/arena/i_arena_screens.h"
#include "support/fakes/call_log.h"

namespace velmora {

class FakeArenaScreens : public IArenaScreens, public CallLog {
 public:
  Task<> PlayCutscene(std::string sceneName) override {
    Record("PlayCutscene", sceneName);
    return cutscene.GetTask();
  }
  void GoHomeIfSceneLoaded(const std::string& sceneName) override { Record("GoHomeIfSceneLoaded", sceneName); }
  void BlockPlayerFromPlaying(const std::string& reason) override { Record("BlockPlayerFromPlaying", reason); }
  void ShowCharacterAlert(int32_t characterId, const std::string& text) override {
    Record("ShowCharacterAlert", characterId, text);
  }

  // Cutscenes last until this is set.
  TaskCompletionSource<> cutscene;
};

}  // namespace velmora
