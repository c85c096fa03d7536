#pragma once

#include <sstream>
#include <string>

#include "engine/driver/driver.h"
#include "journeys/journey_driver.h"

namespace velmora {

// A new game begins with the old guard's battle in the burning village; this plays it by the taps that its lesson
// shows (tests/journeys/first_battle.drive), or with the lesson skipped. It throws a `DriverFailure` as a script does.
inline void PlayFirstBattle(engine::Driver& driver, bool skipTheLesson = false) {
  std::istringstream script(skipTheLesson ? "include first_battle_skipped.drive\n" : "include first_battle.drive\n");
  std::ostringstream output;
  driver.RunScript(script, output, JOURNEYS);
}

// From the title, a new game up to its first battle's lesson waiting for the tap on the lit hex
// (tests/journeys/first_battle_lesson.drive).
inline void OpenTheFirstBattlesLesson(engine::Driver& driver) {
  std::istringstream script("tap \"New Game\"\ninclude first_battle_lesson.drive\n");
  std::ostringstream output;
  driver.RunScript(script, output, JOURNEYS);
}

}  // namespace velmora
