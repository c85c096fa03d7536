#pragma once

#include <cstdint>
#include <string>

#include "core/async/task.h"

namespace velmora {

// What the arena asks of the scenes.
class IArenaScreens {
 public:
  virtual ~IArenaScreens() = default;

  // Loads the cutscene, with no input, and ends once another scene is the active one.
  virtual Task<> PlayCutscene(std::string sceneName) = 0;
  // When that scene is loaded, loads the home scene behind a loading screen that hides by itself.
  virtual void GoHomeIfSceneLoaded(const std::string& sceneName) = 0;
  // Shows the text in a dialog that the player cannot get past.
  virtual void BlockPlayerFromPlaying(const std::string& reason) = 0;
};

}  // namespace velmora
