#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

class Archive;

VELMORA_ENUM(DailyCalendarTileType, Regular = 0, Milestone = 1);
VELMORA_ENUM(DailyCalendarConditionType, AfterPlaySessions = 0, Dependency = 1, DateRange = 2);

struct DailyCalendarTile {
  using TileType = DailyCalendarTileType;

  Ref<PlayerReward> reward;
  TileType tileType = TileType::Regular;

  void Fields(Archive& a);
};

// A run of rewards, one for each day on which the player comes by.
struct DailyCalendarData {
  std::string calendarID;  // the key of saved progress
  std::string name;
  int32_t startDay = 1;  // the number on the first tile
  std::vector<DailyCalendarTile> tiles;

  void Fields(Archive& a);
};

// One of a calendar's unlock conditions as the data gives it; each type reads only its own fields. The game turns it
// into its condition class.
struct DailyCalendarUnlockConditionData {
  DailyCalendarConditionType type = DailyCalendarConditionType::AfterPlaySessions;
  int32_t playSessionToUnlockAt = 0;
  std::string calendarDependency;  // the id of the calendar to finish first
  int32_t dayStart = 0;
  int32_t monthStart = 0;
  int32_t dayEnd = 0;
  int32_t monthEnd = 0;

  void Fields(Archive& a);
};

struct DailyCalendarPresetData {
  DailyCalendarData calendar;
  std::vector<DailyCalendarUnlockConditionData> conditions;

  void Fields(Archive& a);
};

// The calendars as the data gives them.
struct DailyCalendarConfigData {
  std::vector<DailyCalendarPresetData> presets;  // in order of priority

  void Fields(Archive& a);
};

}  // namespace velmora
