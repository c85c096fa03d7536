#pragma once

#include <string>
#include <vector>

#include "core/time/date_time.h"

namespace velmora {

struct PlayerSaveData;

// A pass of its own over a save as it loads, apart from the reading: it brings each value that no rule of the game can
// make back into the range that the rules keep it in, so that one bad number costs the player neither the save nor a
// crash, an overflow or a division by zero later on.
namespace SaveValueChecks {

// The largest balance, count or total: far beyond what any play earns, and still exact as a number in the cloud's JSON.
inline constexpr int64_t MAX_AMOUNT = int64_t{1} << 53;
// How far ahead of the device's clock a moment stamped from that clock may be, for a clock that was a little fast.
inline constexpr double CLOCK_SLACK_DAYS = 1;

// Changes `save` in place. Gives a line for each value it changed, naming the value, what it was and what it is now;
// nothing for a sound save. Values of a save's older versions mean what they meant then, so a save is checked once
// its migrations have run.
std::vector<std::string> BringIntoRange(PlayerSaveData& save, DateTime now);

// As the game loads the save file into `save`: when a value is out of range, warns, and keeps the file as it was
// beside it as "<name>.out-of-range-<checksum>".
void CheckLoadedSave(PlayerSaveData& save, DateTime now);

}  // namespace SaveValueChecks

}  // namespace velmora
