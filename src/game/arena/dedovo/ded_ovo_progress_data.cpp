/*
 * Ties the arena's part of the save to its JSON keys; after renaming a key, values saved under the
 * old name would no longer be found.
 */
#include "game/arena/dedovo/ded_ovo_progress_data.h"

#include "core/json/archive.h"

namespace velmora {

void DedOvoProgressData::Fields(Archive& a) {
  a("lastRefreshTimestamp", lastRefreshTimestamp);
  a("downTimeEndTimestamp", downTimeEndTimestamp);
  a("isDefensePartySet", isDefensePartySet);
  a("lastEventId", lastEventId);
}

}  // namespace velmora
