#pragma once

#include "app/game_setup.h"
#include "engine/driver/driver.h"
#include "journeys/saved_game.h"

namespace velmora {

// The late player's game, an hour after its save was written, as a journey that plays it by taps starts it.
inline engine::DriverOptions LateGameDriverOptions() {
  engine::DriverOptions options{.install = InstallApplication, .start = StartGame, .seed = 1};
  options.save = ReadSavedGame("late_game.json");
  options.now = HourAfterSaving(*options.save);
  return options;
}

}  // namespace velmora
