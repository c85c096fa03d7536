/*
 * Describes each mine by place, level and type, and keeps the upgrade economy of mines in a
 * separate list.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/tiles/upgrade_mine_economy_data.h"

namespace velmora {

class Archive;

struct MineStaticData {
  OverworldLocation location;
  int32_t level = 0;
  // The empty braces value-initialise it, as a plain enum member would otherwise start with an
  // indeterminate value.
  OverworldObject mineType{};

  void Fields(Archive& a);
};

// The mines of the overworld.
struct MinesStaticData {
  using Data = MineStaticData;

  std::vector<Ref<MineStaticData>> datas;
};

struct MinesEconomyDataObject {
  std::vector<UpgradeMineEconomyData> mineEconomyDatas;
};

}  // namespace velmora
