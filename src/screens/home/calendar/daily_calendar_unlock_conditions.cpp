/*
 * Turns the calendar data into presets with unlock conditions and picks the calendar to offer.
 * Build makes one condition object for each known entry, and Presets keeps the result for later
 * calls. SelectDailyCalendarData then walks the presets in order, asking the utils about time,
 * sessions and collected rewards.
 */
#include "screens/home/calendar/daily_calendar_unlock_conditions.h"

#include <string>
#include <tuple>

#include "core/time/date_time.h"
#include "core/time/time_provider.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "screens/home/calendar/daily_calendar_utils.h"

namespace velmora {

bool DailyCalendarDateRangeUnlockCondition::IsUnlocked(IDailyCalendarUtils& utils) const {
  const DateTime now = utils.TimeProvider().Now();
  // Month comes first, so tuples compare in calendar order: (3, 1) is after (2, 28).
  const auto today = std::tuple(now.Month(), now.Day());
  const auto start = std::tuple(monthStart, dayStart);
  const auto end = std::tuple(monthEnd, dayEnd);
  if (start <= end) return start <= today && today <= end;
  // From 20 December to 5 January, start (12, 20) is above end (1, 5). 25 December passes the
  // first test, 3 January the second, and 1 March neither. Both end days count.
  return today >= start || today <= end;
}

bool DailyCalendarDependencyUnlockCondition::IsUnlocked(IDailyCalendarUtils& utils) const {
  return calendarDependency && utils.AreAllRewardsCollected(*calendarDependency);
}

bool DailyCalendarUnlockAfterPlaySessions::IsUnlocked(IDailyCalendarUtils& utils) const {
  // A threshold of 3 holds at a count of 3 and at every higher one.
  return utils.IsPlaySessionGreaterOrEqualTo(playSessionToUnlockAt);
}

namespace {

// The first match wins if two presets share an ID. The pointer leads into `data`, which must
// outlive whatever keeps it.
const DailyCalendarData* FindCalendar(const DailyCalendarConfigData& data, const std::string& calendarID) {
  for (const DailyCalendarPresetData& preset : data.presets) {
    if (preset.calendar.calendarID == calendarID) return &preset.calendar;
  }
  return nullptr;
}

std::shared_ptr<const DailyCalendarUnlockCondition> MakeCondition(const DailyCalendarUnlockConditionData& condition,
                                                                  const DailyCalendarConfigData& data) {
  switch (condition.type) {
    case DailyCalendarConditionType::DateRange:
      return std::make_shared<DailyCalendarDateRangeUnlockCondition>(condition.dayStart, condition.monthStart,
                                                                     condition.dayEnd, condition.monthEnd);
    case DailyCalendarConditionType::Dependency:
      return std::make_shared<DailyCalendarDependencyUnlockCondition>(FindCalendar(data, condition.calendarDependency));
    case DailyCalendarConditionType::AfterPlaySessions:
      return std::make_shared<DailyCalendarUnlockAfterPlaySessions>(condition.playSessionToUnlockAt);
  }
  // Reached for a type outside the cases above; Build then leaves that condition out.
  return nullptr;
}

}  // namespace

std::vector<DailyCalendarPreset> DailyCalendarConfig::Build(const DailyCalendarConfigData& data) {
  std::vector<DailyCalendarPreset> presets;
  for (const DailyCalendarPresetData& preset : data.presets) {
    // The reference stays good only until the next emplace_back, so this preset's conditions are
    // all added before the loop moves on.
    DailyCalendarPreset& made = presets.emplace_back(DailyCalendarPreset{.calendar = &preset.calendar});
    for (const DailyCalendarUnlockConditionData& condition : preset.conditions) {
      if (auto each = MakeCondition(condition, data)) made.conditions.push_back(std::move(each));
    }
  }
  return presets;
}

const std::vector<DailyCalendarPreset>& DailyCalendarConfig::Presets() {
  // Later changes to the data's conditions aren't seen, as the presets are built once. They also
  // point into `data` rather than copying its calendars.
  if (!presets) presets = Build(*data);
  return *presets;
}

const DailyCalendarData* SelectDailyCalendarData(IDailyCalendarConfig& config, IDailyCalendarUtils& utils,
                                                 bool forceShow) {
  // Applies with `forceShow` too.
  if (!utils.NextUnlockTimeElapsed()) return nullptr;
  for (const DailyCalendarPreset& preset : config.Presets()) {
    // A preset with no conditions is never offered, even with `forceShow`, because the choice is
    // made inside this loop.
    for (const auto& condition : preset.conditions) {
      if ((forceShow || condition->IsUnlocked(utils)) && !utils.AreAllRewardsCollected(*preset.calendar))
        return preset.calendar;
    }
  }
  return nullptr;
}

}  // namespace velmora
