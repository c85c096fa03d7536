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

// The morning that a journey begins on when it names no time of its own, whatever the machine's clock says: the
// journeys' program starts every test's clock there. The game keeps the hours of its week and of its weeks in twos
// and fours: the festivals, the fairs and their announcements a day ahead draw on the dice as they come, so a new
// game finds other treasure after them, and a journey on the machine's clock would hold only at some hours. It is a
// Monday of December 2026, after every save under saves/ (a save ahead of the clock reads as a clock turned back),
// and on the same hour of the game's weeks, fortnights and four weeks as the road's start.
inline DateTime JourneysMorning() { return *DateTime::Parse("2026-12-07T09:00"); }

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
