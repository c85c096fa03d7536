/*
 * Binds the calendar configuration to archive keys, record by record: the configuration holds
 * presets, a preset joins a calendar with its conditions, and a calendar holds its tiles.
 */
#include "game/progress/calendar/daily_calendar_config.h"

#include "core/json/archive.h"

namespace velmora {

void DailyCalendarTile::Fields(Archive& a) {
  a("reward", reward);
  a("tileType", tileType);
}

void DailyCalendarData::Fields(Archive& a) {
  a("calendarID", calendarID);
  a("name", name);
  a("startDay", startDay);
  a("tiles", tiles);
}

// Every field is bound whatever the type, so the type does not change which keys are visited.
void DailyCalendarUnlockConditionData::Fields(Archive& a) {
  a("type", type);
  a("playSessionToUnlockAt", playSessionToUnlockAt);
  a("calendarDependency", calendarDependency);
  a("dayStart", dayStart);
  a("monthStart", monthStart);
  a("dayEnd", dayEnd);
  a("monthEnd", monthEnd);
}

void DailyCalendarPresetData::Fields(Archive& a) {
  a("calendar", calendar);
  a("conditions", conditions);
}

void DailyCalendarConfigData::Fields(Archive& a) { a("presets", presets); }

}  // namespace velmora
