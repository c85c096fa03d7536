#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "journeys/saved_game.h"

namespace velmora {

// Where the journeys' scripts stand, and the scripts that they include.
inline const std::filesystem::path JOURNEYS = BuildPaths::SourceDir() / "tests/journeys";

// The morning that a new game of a journey begins on, whatever the day: what a stage gives turns with the periods of
// the day, so a journey that counts it would read another sum in the afternoon.
inline DateTime NewGameMorning() { return *DateTime::Parse("2026-01-05T09:00"); }

// The game of this save record as a journey plays it: an hour after the record was written.
inline engine::DriverOptions FromSaveRecord(const std::string& record) {
  return {.install = InstallApplication, .start = StartGame, .save = record, .now = HourAfterSaving(record)};
}

// Plays these lines of a script, or fails the test with the line that failed, what the script printed and what the
// screen shows. A journey's whole script is played by including it. With JOURNEY_LOG set, what a script prints is
// shown as it goes.
inline void PlayScript(engine::Driver& driver, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream output;
  try {
    driver.RunScript(script, output, JOURNEYS);
    if (std::getenv("JOURNEY_LOG")) std::cerr << output.str();
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

}  // namespace velmora
