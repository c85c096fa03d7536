/*
 * Saves the day's quests and their progress as two separate lists, together with the time of the
 * next update and the selected characters.
 */
#include "game/save/quests/player_daily_data.h"

#include "core/json/archive.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

void PlayerDailyData::Fields(Archive& a) {
  a("todaysQuests", todaysQuests);
  a("todaysQuestsProgress", todaysQuestsProgress);
  a("nextUpdateTime", nextUpdateTime);
  a("selectedCharactersForOrbs", selectedCharactersForOrbs);
}

}  // namespace velmora
