#pragma once

#include "core/text/enum.h"

namespace velmora {

// The kind of a side quest; each kind has its own table of action counters.
VELMORA_ENUM(SideQuestType, Lifetime = 0, DailyTemplate = 1, RandomArea = 2, LiveEvent = 3, PvPArea = 4,
             GuildLiveEvent = 5, WeeklyTemplate = 6, PersonalLiveEvent = 7, KingdomLevel = 8, Obsolete = 9,
             MonthlyTemplate = 10, Seasonal = 11, SeasonalDaily = 12);

}  // namespace velmora
