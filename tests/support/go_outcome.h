#pragma once

#include <string>

namespace velmora {

namespace engine {
class Driver;
}  // namespace engine

// Where a quest's or a mission's "Go" has led, in a few words, after the driver has run a few game seconds: "says:
// <text>" for a line of the advisor's,
// "stage <difficulty>" for a stage's popup, "heroes <work>" for the heroes' screen on the tab of its first panel,
// "popup <name>" for each popup of the map screens on show, and "<scene>" for the scene beneath when nothing else is.
// The parts are joined by ", ".
std::string GoOutcome(engine::Driver& driver);

}  // namespace velmora
