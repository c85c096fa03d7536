#include "game/battle/flow/mine_update_dto.h"

#include "core/json/archive.h"

namespace velmora {

void MineUpdateDTO::Fields(Archive& a) {
  OverworldDynamicTileData::Fields(a);
  a("guardStartedTime", guardStartedTime);
  a("savedCurrencyToCollect", savedCurrencyToCollect);
}

}  // namespace velmora
