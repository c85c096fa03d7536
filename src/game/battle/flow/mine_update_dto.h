#pragma once

#include <cstdint>
#include "game/maps/overworld/overworld_dynamic_tile_data.h"

namespace velmora {

// The state of an online mine, as the arena sends it.
struct MineUpdateDTO : OverworldDynamicTileData {
  // The keys that the server stores of a structure beside those of `OverworldDynamicTileData`, and reads on their own.
  struct Keys {
    static constexpr char GUARD_STARTED_TIME[] = "guardStartedTime";
    static constexpr char SAVED_CURRENCY_TO_COLLECT[] = "savedCurrencyToCollect";
  };

  using OverworldDynamicTileData::OverworldDynamicTileData;

  int64_t guardStartedTime = 0;
  int32_t savedCurrencyToCollect = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
