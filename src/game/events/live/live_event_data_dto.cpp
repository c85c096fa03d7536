/*
 * Lists the archive keys of the backend's event reply. An event writes the keys it shares with the
 * saved record first, then the quest head and the fields declared only here.
 */
#include "game/events/live/live_event_data_dto.h"

#include "core/json/archive.h"
#include "core/json/list_keys.h"
#include "game/progress/quests/side_quest_data.h"

namespace velmora {

void RewardTierDto::Fields(Archive& a) {
  a("ranks", ranks);
  a("rewards", rewards);
}

void LiveEventDataDto::Fields(Archive& a) {
  RecordFields(a);
  QuestHeadFields(a, *this);
  a("minAppVersion", minAppVersion);
  a("questAvailability", questAvailability);
  a("variable1Levels", variable1Levels);
  a("type", type);
}

void LiveEventsDto::Fields(Archive& a) { a(JsonHelper::ListKeys::EVENTS, events); }

}  // namespace velmora
