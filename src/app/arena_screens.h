/*
 * Declares the class that carries out the arena's requests on scenes and alert dialogs.
 */
#pragma once

#include "core/di/inject.h"
#include "game/arena/i_arena_screens.h"

namespace velmora {

class IAlertDialogs;
class IGameSceneManager;
namespace engine {
class Assets;
class SceneManager;
}  // namespace engine

// The arena's cutscenes, its way home, and its alerts.
class ArenaScreens : public IArenaScreens, public Tracked {
 public:
  Task<> PlayCutscene(std::string sceneName) override;
  void GoHomeIfSceneLoaded(const std::string& sceneName) override;
  void BlockPlayerFromPlaying(const std::string& reason) override;

 private:
  void ReopenBlock();

  Inject<IAlertDialogs> alertDialogs;
  Inject<IGameSceneManager> gameScenes;
  Inject<engine::SceneManager> scenes;
  Inject<engine::Assets> assets;
  // Kept by BlockPlayerFromPlaying so that ReopenBlock, which takes no arguments, can show the
  // same text each time the dialog is dismissed.
  std::string blockReason;
};

}  // namespace velmora
