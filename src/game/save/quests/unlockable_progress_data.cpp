/*
 * Saves an unlocked feature as a pair of its type and its id.
 */
#include "game/save/quests/unlockable_progress_data.h"

#include "core/json/archive.h"

namespace velmora {

void UnlockableProgressData::Fields(Archive& a) {
  a("unlockableType", unlockableType);
  a("unlockableId", unlockableId);
}

}  // namespace velmora
