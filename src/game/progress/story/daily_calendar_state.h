#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Archive;

// How far the player has collected one daily calendar.
struct DailyCalendarState {
  std::string calendarID;
  int32_t lastCollectedIndex = -1;

  void Fields(Archive& a);
};

using ImmutableDailyCalendarState = const DailyCalendarState;

}  // namespace velmora
