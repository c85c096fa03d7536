/*
 * Maps a side quest's saved state to archive keys, which existing saves depend on.
 */
#include "game/progress/quests/side_quest_progress.h"

#include "core/json/archive.h"

namespace velmora {

void SideQuestProgress::Fields(Archive& a) {
  a("sideQuestId", sideQuestId);
  a("currProgress", currProgress);
  a("goal", goal);
  a("status", status);
  a("level", level);
}

}  // namespace velmora
