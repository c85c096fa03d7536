/*
 * Hands the calendar's id and last collected index to the archive under fixed keys.
 */
#include "game/progress/story/daily_calendar_state.h"

#include "core/json/archive.h"

namespace velmora {

void DailyCalendarState::Fields(Archive& a) {
  a("<CalendarID>k__BackingField", calendarID);
  a("<LastCollectedIndex>k__BackingField", lastCollectedIndex);
}

}  // namespace velmora
