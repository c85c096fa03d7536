/*
 * Binds the list of treasury chests to its saved key.
 */
#include "game/save/chests/unlockable_chests_data.h"

#include "core/json/archive.h"

namespace velmora {

void UnlockableChestsData::Fields(Archive& a) { a("unlockableChests", unlockableChests); }

}  // namespace velmora
