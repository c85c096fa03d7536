/*
 * Passes the inherited tile fields through the archive, then the mine's own two.
 */
#include "game/battle/flow/mine_update_dto.h"

#include "core/json/archive.h"

namespace velmora {

void MineUpdateDTO::Fields(Archive& a) {
  OverworldDynamicTileData::Fields(a);
  a(Keys::GUARD_STARTED_TIME, guardStartedTime);
  a(Keys::SAVED_CURRENCY_TO_COLLECT, savedCurrencyToCollect);
}

}  // namespace velmora
