#pragma once

#include <cstdint>
#include "game/maps/overworld/overworld_dynamic_tile_data.h"

namespace velmora {

// The state of an online mine, as the arena sends it.
struct MineUpdateDTO : OverworldDynamicTileData {
  using OverworldDynamicTileData::OverworldDynamicTileData;

  int64_t guardStartedTime = 0;
  int32_t savedCurrencyToCollect = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
