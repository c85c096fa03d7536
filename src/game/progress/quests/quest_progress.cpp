/*
 * Maps the saved state of a main quest to its archive keys, which must stay stable for existing
 * saves to load.
 */
#include "game/progress/quests/quest_progress.h"

#include "core/json/archive.h"

namespace velmora {

void QuestProgress::Fields(Archive& a) {
  a("questID", questID);
  a("status", status);
  a("completedVictoryConditions", completedVictoryConditions);
  a("didWatchIntro", didWatchIntro);
  a("didWatchEnding", didWatchEnding);
  a("currProgress", currProgress);
}

}  // namespace velmora
