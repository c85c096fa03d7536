/*
 * Saves quests and their progress under separate keys, with selectedCharactersForOrbs as a single
 * number rather than a list.
 */
#include "game/save/quests/player_periodic_data.h"

#include "core/json/archive.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

void PlayerPeriodicData::Fields(Archive& a) {
  a("quests", quests);
  a("questsProgress", questsProgress);
  a("selectedCharactersForOrbs", selectedCharactersForOrbs);
}

}  // namespace velmora
